#pragma once

#include <string_view>

namespace dv {

// A linked GL shader program from vertex and fragment source; needs a current context.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log logged under NAME.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    bool IsValid() const { return program != 0; }
    void Use() const;
    // Location of the uniform NAME; -1 when the shader does not use it.
    int Uniform(const char* name) const;

private:
    unsigned program = 0;
};

}  // namespace dv
