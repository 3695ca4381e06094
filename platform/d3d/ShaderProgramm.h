#pragma once

// Compiles and links one vertex and one fragment stage into a program: the sprite batch and the
// triangle drawer both build theirs this way.

#include <cstdint>
#include <string>

// The linked program, or 0 with `fehler` saying which stage failed and why (the driver's text).
// `name` says in the message which drawer's shader it was.
std::uint32_t baueShaderProgramm(const char * eckenQuelle, const char * punktQuelle, const std::string & name,
                                 std::string & fehler);
