// An animator or timeline file of the content folder: the same bytes read both ways, as a
// controller and as a timeline; a refused file always names its fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/TimelineReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = dv::fuzz::ScratchFolder() / "Fuzz.json";
    dv::fuzz::WriteFile(file, dv::fuzz::AsText(data, size));
    std::string error;
    if (!dv::AnimatorControllerReader::Load(file, error) && error.empty()) std::abort();
    error.clear();
    if (!dv::TimelineReader::Load(file, error) && error.empty()) std::abort();
    return 0;
}
