/*
 * Draws triangles from caller memory by copying the vertices into a GL buffer on each call and
 * setting the GL state the draw depends on. erstelle builds the general program and the GL objects
 * and must succeed before the first draw. Both draw methods go through setzeZustand, which asks
 * programmFuer for a program with the state's stage values compiled in, or the general one. They
 * then issue the draw and unbind the vertex array and sampler. gibFrei releases everything.
 */
#include "platform/d3d/CDreieckZeichner.h"

#include "platform/d3d/D3DTypen.h"
#include "platform/d3d/ShaderProgramm.h"

#include <epoxy/gl.h>

#include <string>

namespace
{
// Lighting per vertex, as the original pipeline did (Gouraud): the vertex colour is the diffuse
// material; lit colour = colour x sum of light diffuse x max(0, N . -L), clamped per channel; lit
// alpha = the colour's alpha. Without lighting the colour passes unchanged.
// The original device's clip depth runs 0 .. w and its y up the target; OpenGL's depth runs
// -w .. w, and row 0 of our targets is the top row, so y is turned and depth widened.
const char * const mcDreieckEckenProgramm = R"(#version 330 core
layout(location = 0) in vec3 lage;
layout(location = 1) in vec3 normale;
layout(location = 2) in vec4 farbe;
layout(location = 3) in vec2 texKoord;
uniform mat4 mvp;
uniform mat3 normalen;
uniform bool beleuchtet;
uniform int lichter;
uniform vec3 lichtRichtung[8];
uniform vec3 lichtFarbe[8];
out vec4 vFarbe;
out vec2 vTex;
void main()
{
  vec4 p = mvp * vec4(lage, 1.0);
  gl_Position = vec4(p.x, -p.y, 2.0 * p.z - p.w, p.w);
  vTex = texKoord;
  if (beleuchtet)
  {
    vec3 n = normalen * normale;
    vec3 summe = vec3(0.0);
    for (int i = 0; i < lichter; ++i)
      summe += lichtFarbe[i] * max(0.0, dot(n, -lichtRichtung[i]));
    vFarbe = vec4(clamp(farbe.rgb * summe, 0.0, 1.0), farbe.a);
  }
  else
    vFarbe = farbe;
}
)";

// Two texture stages. Operations: 1 disable (ends the chain), 2 first argument, 4 product.
// Arguments: 0 diffuse, 1 the previous stage's result (diffuse at stage 0), 2 the texture.
const char * const mcDreieckPunktProgramm = R"(#version 330 core
in vec4 vFarbe;
in vec2 vTex;
uniform sampler2D bild;
uniform bool mitTextur;
uniform ivec3 farbStufe[2];
uniform ivec3 alphaStufe[2];
uniform bool alphaTest;
uniform float alphaRef;
out vec4 ergebnis;
vec4 argument(int a, vec4 textur, vec4 bisher)
{
  if (a == 2)
    return textur;
  if (a == 1)
    return bisher;
  return vFarbe;
}
void main()
{
  vec4 texel = mitTextur ? texture(bild, vTex) : vec4(1.0);
  vec4 bisher = vFarbe;
  for (int s = 0; s < 2; ++s)
  {
    ivec3 f = farbStufe[s];
    if (f.x == 1)
      break;
    vec4 t = s == 0 ? texel : vec4(1.0);
    vec4 f1 = argument(f.y, t, bisher);
    vec3 rgb = f.x == 2 ? f1.rgb : f1.rgb * argument(f.z, t, bisher).rgb;
    ivec3 a = alphaStufe[s];
    float alpha = bisher.a;
    if (a.x != 1)
    {
      float a1 = argument(a.y, t, bisher).a;
      alpha = a.x == 2 ? a1 : a1 * argument(a.z, t, bisher).a;
    }
    bisher = vec4(rgb, alpha);
  }
  if (alphaTest && floor(bisher.a * 255.0 + 0.5) < alphaRef)
    discard;
  ergebnis = bisher;
}
)";
} // namespace

bool CDreieckZeichner::erstelle(std::string & fehler)
{
  // The unaltered shader texts give the general program, the fallback whenever no special one can
  // be had.
  mProgramm = baueShaderProgramm(mcDreieckEckenProgramm, mcDreieckPunktProgramm, "Dreiecks-Shader", fehler);
  if (!mProgramm)
    return false;
  mAllgemein = findeOrte(mProgramm);

  glGenVertexArrays(1, &mFeld);
  glGenBuffers(1, &mEckPuffer);
  glGenBuffers(1, &mIndexPuffer);
  // The index buffer binding is part of the vertex array's state. Bound once here, it returns
  // whenever mFeld is bound, and zeichneIndiziert relies on that. Unbinding mFeld afterwards keeps
  // later index buffer bindings out of it.
  glBindVertexArray(mFeld);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexPuffer);
  glBindVertexArray(0);

  // A sampler object overrides the filter and wrap settings stored in the texture, so the caller's
  // textures need not be changed for these draws.
  glGenSamplers(1, &mAbtaster);
  glSamplerParameteri(mAbtaster, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(mAbtaster, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(mAbtaster, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(mAbtaster, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (glGetError() != GL_NO_ERROR)
  {
    fehler = "Dreieckszeichner nicht erstellt";
    // gibFrei skips names that are still 0, so it also clears a half-built state.
    gibFrei();
    return false;
  }
  return true;
}

// Looks up the uniforms of a freshly linked program and leaves that program current.
CDreieckZeichner::SProgramm CDreieckZeichner::findeOrte(std::uint32_t programm)
{
  SProgramm p;
  p.programm = programm;
  p.mvp = glGetUniformLocation(programm, "mvp");
  p.normalen = glGetUniformLocation(programm, "normalen");
  p.beleuchtet = glGetUniformLocation(programm, "beleuchtet");
  p.lichter = glGetUniformLocation(programm, "lichter");
  p.lichtRichtung = glGetUniformLocation(programm, "lichtRichtung");
  p.lichtFarbe = glGetUniformLocation(programm, "lichtFarbe");
  p.mitTextur = glGetUniformLocation(programm, "mitTextur");
  p.farbStufe = glGetUniformLocation(programm, "farbStufe");
  p.alphaStufe = glGetUniformLocation(programm, "alphaStufe");
  p.alphaTest = glGetUniformLocation(programm, "alphaTest");
  p.alphaRef = glGetUniformLocation(programm, "alphaRef");
  // glUniform1i acts on the current program, so this must come first. The sampler's unit 0 matches
  // GL_TEXTURE0 in setzeZustand and stays stored in the program, so once is enough.
  glUseProgram(programm);
  glUniform1i(glGetUniformLocation(programm, "bild"), 0);
  return p;
}

// Returns the program for a state, building it at the first use of that combination. The reference
// points into mFuerArt or at mAllgemein and holds until gibFrei, because std::map does not move
// its entries on insertion.
const CDreieckZeichner::SProgramm & CDreieckZeichner::programmFuer(const SZustand & z)
{
  // The key holds just the values that get written into the shader text. The texture counts only
  // as present or absent, and alphaRef stays a uniform, so changing either name or threshold needs
  // no new program. Value 3 of stage 1 lands at 2 + 6 + 3 = 11.
  TFragmentArt art{};
  art[0] = z.textur != 0 ? 1 : 0;
  art[1] = z.alphaTest ? 1 : 0;
  for (int s = 0; s < mcStufen; ++s)
    for (int i = 0; i < 6; ++i)
      art[static_cast<std::size_t>(2 + s * 6 + i)] = z.stufen[s][i];
  auto gefunden = mFuerArt.find(art);
  if (gefunden != mFuerArt.end())
    return gefunden->second.programm != 0 ? gefunden->second : mAllgemein;
  // Odd state from a caller must not fill the memory with programs.
  constexpr std::size_t mcGroessteArtenzahl = 64;
  // Tested after the lookup, so the combinations already stored keep their programs when the table
  // is full. Failed builds count towards the limit too.
  if (mFuerArt.size() >= mcGroessteArtenzahl)
    return mAllgemein;
  // Writes three neighbouring stage values as a GLSL constant: from 0 the colour part, from 3 the
  // alpha part. Values 4, 2, 0 become "ivec3(4, 2, 0)", texture times diffuse.
  const auto stufe = [&z](int s, int von) {
    return "ivec3(" + std::to_string(z.stufen[s][von]) + ", " + std::to_string(z.stufen[s][von + 1]) + ", " +
           std::to_string(z.stufen[s][von + 2]) + ")";
  };
  std::string quelle = mcDreieckPunktProgramm;
  // The searched text must match the declaration in mcDreieckPunktProgramm exactly. If it does
  // not, the uniform simply remains and setzeZustand still fills it.
  const auto ersetze = [&quelle](const std::string & alt, const std::string & neu) {
    const std::size_t stelle = quelle.find(alt);
    if (stelle != std::string::npos)
      quelle.replace(stelle, alt.size(), neu);
  };
  ersetze("uniform bool mitTextur;", std::string("const bool mitTextur = ") + (z.textur != 0 ? "true;" : "false;"));
  ersetze("uniform ivec3 farbStufe[2];", "const ivec3 farbStufe[2] = ivec3[2](" + stufe(0, 0) + ", " + stufe(1, 0) + ");");
  ersetze("uniform ivec3 alphaStufe[2];", "const ivec3 alphaStufe[2] = ivec3[2](" + stufe(0, 3) + ", " + stufe(1, 3) + ");");
  ersetze("uniform bool alphaTest;", std::string("const bool alphaTest = ") + (z.alphaTest ? "true;" : "false;"));
  std::string fehler;
  const std::uint32_t programm = baueShaderProgramm(mcDreieckEckenProgramm, quelle.c_str(), "Dreiecks-Shader", fehler);
  // Inserted before the result is checked, so a failed build leaves an entry with program 0 and is
  // not tried again on every draw.
  SProgramm & neu = mFuerArt[art];
  if (programm == 0)
    return mAllgemein; // the general program draws the same, only slower
  neu = findeOrte(programm);
  return neu;
}

// Deletes all GL objects and zeroes their names, so a second call does nothing. mAllgemein holds
// the same program name as mProgramm, which is why it is only reset here and deleted once below.
void CDreieckZeichner::gibFrei()
{
  for (const auto & eintrag : mFuerArt)
    if (eintrag.second.programm)
      glDeleteProgram(eintrag.second.programm);
  mFuerArt.clear();
  mAllgemein = SProgramm{};
  if (mAbtaster)
    glDeleteSamplers(1, &mAbtaster);
  if (mIndexPuffer)
    glDeleteBuffers(1, &mIndexPuffer);
  if (mEckPuffer)
    glDeleteBuffers(1, &mEckPuffer);
  if (mFeld)
    glDeleteVertexArrays(1, &mFeld);
  if (mProgramm)
    glDeleteProgram(mProgramm);
  mAbtaster = mIndexPuffer = mEckPuffer = mFeld = mProgramm = 0;
}

// Puts the whole state on OpenGL and uploads the vertices. It returns with mFeld bound, ready for
// the draw call that must follow.
void CDreieckZeichner::setzeZustand(const SZustand & z, const void * ecken, std::uint32_t eckenAnzahl)
{
  const SProgramm & p = programmFuer(z);
  glUseProgram(p.programm);
  glUniformMatrix4fv(p.mvp, 1, GL_FALSE, z.mvp);
  glUniform1i(p.beleuchtet, z.beleuchtet ? 1 : 0);
  // Unlit, the vertex shader reads none of these, so old values may stay in the program.
  if (z.beleuchtet)
  {
    glUniformMatrix3fv(p.normalen, 1, GL_FALSE, z.normalen);
    glUniform1i(p.lichter, z.lichter);
    // With no lights the shader's sum stays zero and lit vertices come out black. The count must
    // not exceed mcGroessteLichtzahl, the size of the arrays on both sides.
    if (z.lichter > 0)
    {
      glUniform3fv(p.lichtRichtung, z.lichter, z.lichtRichtung);
      glUniform3fv(p.lichtFarbe, z.lichter, z.lichtFarbe);
    }
  }
  // In a special program this uniform, the stages and the alpha test are constants with location
  // -1, so the same calls serve both kinds of program.
  glUniform1i(p.mitTextur, z.textur != 0 ? 1 : 0);
  // The state keeps colour and alpha together per stage, while the shader wants one ivec3 array
  // for each. So farbe[3] comes from stufen[1][0] and alpha[3] from stufen[1][3].
  GLint farbe[mcStufen * 3], alpha[mcStufen * 3];
  for (int s = 0; s < mcStufen; ++s)
    for (int i = 0; i < 3; ++i)
    {
      farbe[s * 3 + i] = z.stufen[s][i];
      alpha[s * 3 + i] = z.stufen[s][3 + i];
    }
  glUniform3iv(p.farbStufe, mcStufen, farbe);
  glUniform3iv(p.alphaStufe, mcStufen, alpha);
  glUniform1i(p.alphaTest, z.alphaTest ? 1 : 0);
  // The shader rounds alpha to 0 .. 255 before comparing: 0.5 becomes 128, which passes a
  // reference of 128 and is discarded at 129.
  glUniform1f(p.alphaRef, z.alphaRef);

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, z.textur);
  glBindSampler(0, mAbtaster);

  // Scissor and colour mask are context-wide and would cut this draw if other drawing had left
  // them set.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Switching the depth test off also stops depth writes, so the else branch needs no mask.
  if (z.tiefenTest)
  {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
  }
  else
    glDisable(GL_DEPTH_TEST);
  if (z.mischen)
  {
    glEnable(GL_BLEND);
    glBlendFunc(z.mischQuelle, z.mischZiel);
  }
  else
    glDisable(GL_BLEND);
  if (z.kulling != 0)
  {
    // Clockwise on the target (y down) is counter-clockwise in OpenGL's window coordinates.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // GL_BACK drops triangles that run counter-clockwise on the target, GL_FRONT the clockwise
    // ones.
    glCullFace(z.kulling);
  }
  else
    glDisable(GL_CULL_FACE);

  glBindVertexArray(mFeld);
  // glVertexAttribPointer records the buffer bound at this moment, so the binding must precede the
  // attribute setup below.
  glBindBuffer(GL_ARRAY_BUFFER, mEckPuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<std::size_t>(eckenAnzahl) * z.schritt), ecken,
               GL_STREAM_DRAW);
  const GLsizei schritt = static_cast<GLsizei>(z.schritt);
  // Running byte offset of the next field, in the order position, normal, colour, texture
  // coordinates. With all four they start at 0, 12, 24 and 28; without a normal the colour moves
  // up to 12.
  std::size_t versatz = 0;
  auto zeiger = [&versatz]() { return reinterpret_cast<const void *>(versatz); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, schritt, zeiger());
  versatz += 12;
  if (z.format & D3DFVF_NORMAL)
  {
    // Enabled arrays are remembered in mFeld from draw to draw, so each optional field must be
    // switched off again when the format lacks it.
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, schritt, zeiger());
    versatz += 12;
  }
  else
  {
    // Without normals no light reaches the vertex.
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, 0.0f, 0.0f, 0.0f);
  }
  if (z.format & D3DFVF_DIFFUSE)
  {
    // An ARGB word lies in memory as B, G, R, A.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, schritt, zeiger());
    versatz += 4;
  }
  else
  {
    // Unlit, a vertex without colour is opaque white; lit, the default material is black.
    glDisableVertexAttribArray(2);
    float w = z.beleuchtet ? 0.0f : 1.0f;
    glVertexAttrib4f(2, w, w, w, w);
  }
  if (z.format & D3DFVF_TEX1)
  {
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, schritt, zeiger());
  }
  else
  {
    glDisableVertexAttribArray(3);
    glVertexAttrib2f(3, 0.0f, 0.0f);
  }
}

void CDreieckZeichner::zeichne(const SZustand & zustand, std::uint32_t art, const void * ecken,
                               std::uint32_t eckenAnzahl)
{
  setzeZustand(zustand, ecken, eckenAnzahl);
  glDrawArrays(art, 0, static_cast<GLsizei>(eckenAnzahl));
  glBindVertexArray(0);
  // A sampler left on unit 0 would force point sampling on whatever is drawn there next.
  glBindSampler(0, 0);
}

void CDreieckZeichner::zeichneIndiziert(const SZustand & zustand, std::uint32_t art, const void * ecken,
                                        std::uint32_t eckenAnzahl, const void * indizes, std::uint32_t indexAnzahl,
                                        bool index32, std::int32_t basis)
{
  // Must come before the index upload: it binds mFeld and with it mIndexPuffer, the target of
  // glBufferData below.
  setzeZustand(zustand, ecken, eckenAnzahl);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(static_cast<std::size_t>(indexAnzahl) * (index32 ? 4 : 2)), indizes,
               GL_STREAM_DRAW);
  // The null pointer means offset 0 in the index buffer. OpenGL adds basis after reading an index,
  // so index 3 with basis 100 fetches vertex 103, and 16-bit indices can reach vertices beyond
  // 65535.
  glDrawElementsBaseVertex(art, static_cast<GLsizei>(indexAnzahl), index32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                           nullptr, basis);
  glBindVertexArray(0);
  glBindSampler(0, 0);
}
