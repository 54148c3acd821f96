// A remote-config answer body: read as the service reads it, each value converted the ways
// the game asks for it, then saved and loaded back as the next run would.
#include <cstdint>
#include <cstdlib>

#include "platform/remoteconfig/ActivatedConfigFile.h"
#include "platform/remoteconfig/ConfigValue.h"
#include "platform/remoteconfig/RemoteConfigDocument.h"
#include "tests/fuzz/FuzzSupport.h"

using dv::platform::ActivatedConfigFile;
using dv::platform::ConfigValue;
using dv::platform::RemoteConfigDocument;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RemoteConfigDocument::Values values;
    std::string error;
    if (!RemoteConfigDocument::Parse(dv::fuzz::AsText(data, size), values, error)) return 0;
    for (const auto& [key, text] : values) {
        const ConfigValue value(text, dv::platform::ValueSource::Remote);
        (void)value.AsLong();
        (void)value.AsDouble();
        (void)value.AsBool();
    }
    const auto file = dv::fuzz::ScratchFolder() / "remoteconfig.json";
    if (!ActivatedConfigFile::Save(file, values)) std::abort();
    // What one run activates, the next must start with, value for value.
    const auto loaded = ActivatedConfigFile::Load(file);
    if (!loaded || *loaded != values) std::abort();
    return 0;
}
