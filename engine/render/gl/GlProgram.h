#pragma once
// A linked GLSL 3.30 program. The OpenGL back-end needs a current 3.3 core context (the window
// makes one); every GL object here is made and freed in that context.
#include <string>

namespace veska::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    unsigned Id() const { return id_; }
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned id_ = 0;
};

}  // namespace veska::gl
