/*
 * Turns single JSON values into the engine's own field types, from booleans and strings to
 * vectors, rotations, colours, object references and prefabs. The reads check the shape of the
 * JSON through the reader and then convert it, so a mismatch is reported with the form that was
 * expected. Vectors, rotations and array colours share one strict helper for number arrays, while
 * hex colours are parsed pair by pair. References and prefabs are left to the ValueReader.
 */
#include "engine/sceneio/FieldValue.h"

#include <array>
#include <charconv>

#include "engine/core/Rotation.h"

namespace dv {

namespace {
// Fills OUT from an array of exactly COUNT numbers; false for anything else.
template <std::size_t Count>
bool ReadNumbers(const nlohmann::json& value, std::array<float, Count>& out) {
    // The size must match exactly, so [1, 2, 3] is no Vector2. OUT may be partly filled when a
    // later element turns out not to be a number, so a caller must look at the result first.
    if (!value.is_array() || value.size() != Count) return false;
    for (std::size_t i = 0; i < Count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = static_cast<float>(value[i].get<double>());
    }
    return true;
}

bool ReadHexByte(std::string_view digits, float& channel) {
    // from_chars stops at the first character that is no hex digit, so "7G" succeeds with END one
    // short, and the END test turns it down. "80" gives 128 / 255, about 0.502.
    unsigned byte = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, byte, 16);
    if (error != std::errc() || end != digits.data() + 2) return false;
    channel = static_cast<float>(byte) / 255.0f;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    Color color = Color::White();
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    // Seven characters give three turns, at offsets 1, 3 and 5, so alpha stays as Color::White has
    // it; nine add offset 7.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        if (!ReadHexByte(text.substr(1 + 2 * i, 2), *channels[i])) return false;
    }
    out = color;
    return true;
}

bool InUnitRange(float channel) {
    return channel >= 0.0f && channel <= 1.0f;
}

void ReadArrayColor(const nlohmann::json& value, Color& out, ValueReader& reader) {
    std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
    std::array<float, 3> rgb{};
    // Only a size of 4 chooses the form with alpha. Other sizes take the three-number path, where
    // ReadNumbers refuses all but 3, and alpha stays at its initial 1.
    const bool hasAlpha = value.size() == 4;
    const bool read = hasAlpha ? ReadNumbers(value, rgba) : ReadNumbers(value, rgb);
    reader.Expect(read, "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"", value);
    if (!hasAlpha) std::copy(rgb.begin(), rgb.end(), rgba.begin());
    for (float channel : rgba) {
        if (!InUnitRange(channel)) {
            reader.Fail("colour channels go from 0 to 1, got " + ValueReader::Show(value));
        }
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}
}  // namespace

void FieldValue<bool>::Read(const nlohmann::json& value, bool& out, ValueReader& reader) {
    reader.Expect(value.is_boolean(), "true or false", value);
    out = value.get<bool>();
}

void FieldValue<std::string>::Read(const nlohmann::json& value, std::string& out,
                                   ValueReader& reader) {
    reader.Expect(value.is_string(), "a string", value);
    out = value.get<std::string>();
}

void FieldValue<Vector2>::Read(const nlohmann::json& value, Vector2& out, ValueReader& reader) {
    std::array<float, 2> xy{};
    reader.Expect(ReadNumbers(value, xy), "[x, y]", value);
    out = Vector2(xy[0], xy[1]);
}

void FieldValue<Vector3>::Read(const nlohmann::json& value, Vector3& out, ValueReader& reader) {
    std::array<float, 3> xyz{};
    reader.Expect(ReadNumbers(value, xyz), "[x, y, z]", value);
    out = Vector3(xyz[0], xyz[1], xyz[2]);
}

void FieldValue<Quaternion>::Read(const nlohmann::json& value, Quaternion& out,
                                  ValueReader& reader) {
    std::array<float, 3> degrees{};
    reader.Expect(ReadNumbers(value, degrees), "Euler angles [x, y, z] in degrees", value);
    out = Rotation::Euler(degrees[0], degrees[1], degrees[2]);
}

void FieldValue<Color>::Read(const nlohmann::json& value, Color& out, ValueReader& reader) {
    if (value.is_string()) {
        const bool read = ReadHexColor(value.get<std::string>(), out);
        reader.Expect(read, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", value);
        return;
    }
    ReadArrayColor(value, out, reader);
}

void FieldValue<Ref<GameObject>>::Read(const nlohmann::json& value, Ref<GameObject>& out,
                                       ValueReader& reader) {
    out = reader.ReadReference(value, nullptr);
}

void FieldValue<const Prefab*>::Read(const nlohmann::json& value, const Prefab*& out,
                                     ValueReader& reader) {
    out = reader.ReadPrefab(value);
}

}  // namespace dv
