#pragma once
// A linked GLSL program with cached uniform locations. Compile errors are logged; a failed program has id 0
// and draws nothing.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/mat4.h"

namespace rexo {

class GlProgram {
  public:
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const;
    void set(const char* name, float v);
    void set(const char* name, Vec2 v);
    void set(const char* name, Vec3 v);
    void set(const char* name, Color c);  // as vec3 (alpha dropped)
    void set(const char* name, const Mat4& m);

  private:
    int location(const char* name);
    unsigned id_ = 0;
    uint32_t context_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace rexo
