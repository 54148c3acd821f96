// What the analytics endpoint sends back for a batch, as raw bytes on the wire (status line,
// headers, body): received the way the uploader receives it, then read the way it reads it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/HttpTransfer.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/EventUploader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RawAnswerServer.h"

namespace {

dv::fuzz::RawAnswerServer& Server() {
    static dv::fuzz::RawAnswerServer server;
    return server;
}

const std::string& Batch() {
    static const std::string batch = [] {
        dv::platform::EventRecord record;
        record.id = 1;
        record.name = "level_start";
        record.parameters = R"({"level":1})";
        return dv::platform::EventUploader::BatchJson({record}, "fuzz-log");
    }();
    return batch;
}

// The uploader's reading of an answer: acknowledged or not, and why, for its log line.
void ReadAsUploader(const dv::HttpResponse& response) {
    if (response.Succeeded()) return;
    if (response.FailureReason().empty()) std::abort();
    (void)response.Header("retry-after");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    Server();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Server().SetAnswer(dv::fuzz::AsText(data, size));
    dv::HttpRequest request = dv::HttpRequest::PostJson(Server().Url("collect"), Batch());
    // Short: an answer that stops half-way must not hold the run up, and a redirect elsewhere
    // gives up quickly.
    request.timeout = std::chrono::milliseconds(300);
    request.maxResponseBytes = 64 * 1024;
    ReadAsUploader(dv::HttpTransfer::Perform(request));
    return 0;
}
