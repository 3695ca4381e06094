/*
 * Builds a GL program from two sources; on failure it deletes the shaders and program made so far,
 * fills `fehler` and returns 0.
 */
#include "platform/d3d/ShaderProgramm.h"

#include <epoxy/gl.h>

namespace
{
GLuint uebersetzeShaderStufe(GLenum art, const char * quelle, const std::string & name, std::string & fehler)
{
  GLuint s = glCreateShader(art);
  glShaderSource(s, 1, &quelle, nullptr);
  glCompileShader(s);
  GLint gut = GL_FALSE;
  glGetShaderiv(s, GL_COMPILE_STATUS, &gut);
  if (gut != GL_TRUE)
  {
    char text[1024] = {};
    glGetShaderInfoLog(s, sizeof(text) - 1, nullptr, text);
    fehler = name + " nicht uebersetzbar: " + text;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
} // namespace

std::uint32_t baueShaderProgramm(const char * eckenQuelle, const char * punktQuelle, const std::string & name,
                                 std::string & fehler)
{
  GLuint ecken = uebersetzeShaderStufe(GL_VERTEX_SHADER, eckenQuelle, name, fehler);
  // A failed vertex stage skips the fragment stage, so its message in `fehler` is not overwritten.
  GLuint punkte = ecken ? uebersetzeShaderStufe(GL_FRAGMENT_SHADER, punktQuelle, name, fehler) : 0;
  if (!punkte)
  {
    if (ecken)
      glDeleteShader(ecken);
    return 0;
  }
  GLuint programm = glCreateProgram();
  glAttachShader(programm, ecken);
  glAttachShader(programm, punkte);
  glLinkProgram(programm);
  // GL only marks attached shaders for deletion; they go when the program does, so nobody has to
  // keep their names.
  glDeleteShader(ecken);
  glDeleteShader(punkte);
  GLint gut = GL_FALSE;
  glGetProgramiv(programm, GL_LINK_STATUS, &gut);
  if (gut != GL_TRUE)
  {
    fehler = name + " nicht bindbar";
    glDeleteProgram(programm);
    return 0;
  }
  return programm;
}
