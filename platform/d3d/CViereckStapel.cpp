/*
 * Collects quads in memory as six vertices each and draws every run that shares target and texture
 * with one call. fuegeRechteckHinzu cuts a rectangle and passes it to fuegeHinzu, which appends
 * it; setzeZiel and fuegeHinzu call leere before they change what the waiting quads depend on.
 * erstelle must have succeeded before anything can be drawn, and whoever reads the target or
 * alters a texture in use calls leere first.
 */
#include "platform/d3d/CViereckStapel.h"

#include "platform/d3d/ShaderProgramm.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace
{
// On a target 640 wide, x positions 0, 320 and 640 become -1, 0 and 1.
const char * const mcEckenProgramm = R"(#version 330 core
layout(location = 0) in vec2 lage;
layout(location = 1) in vec2 texKoord;
layout(location = 2) in vec4 farbe;
uniform vec2 zielGroesse;
out vec2 vTex;
out vec4 vFarbe;
void main()
{
  vTex = texKoord;
  vFarbe = farbe;
  // Row 0 of a target is its top row: pixel y 0 goes to the first row of the framebuffer.
  gl_Position = vec4(lage / zielGroesse * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char * const mcPunktProgramm = R"(#version 330 core
in vec2 vTex;
in vec4 vFarbe;
uniform sampler2D bild;
out vec4 ergebnis;
void main()
{
  ergebnis = texture(bild, vTex) * vFarbe;
}
)";

// Enough for a screen of sprites or a page of text in one call.
constexpr std::size_t mcGroessterStapel = 6 * 4096;

} // namespace

CViereckStapel::~CViereckStapel() = default;

bool CViereckStapel::erstelle(std::string & fehler)
{
  mProgramm = baueShaderProgramm(mcEckenProgramm, mcPunktProgramm, "Shader", fehler);
  if (!mProgramm)
    return false;
  mOrtGroesse = glGetUniformLocation(mProgramm, "zielGroesse");
  glUseProgram(mProgramm);
  // glUniform1i acts on the program in use, so glUseProgram comes first. Sampler value 0 matches
  // the texture unit leere binds to.
  glUniform1i(glGetUniformLocation(mProgramm, "bild"), 0);

  glGenVertexArrays(1, &mFeld);
  glGenBuffers(1, &mPuffer);
  glBindVertexArray(mFeld);
  // The attribute calls store the currently bound buffer in the bound vertex array, so both
  // bindings must come before them.
  glBindBuffer(GL_ARRAY_BUFFER, mPuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SEcke), reinterpret_cast<void *>(offsetof(SEcke, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SEcke), reinterpret_cast<void *>(offsetof(SEcke, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SEcke), reinterpret_cast<void *>(offsetof(SEcke, r)));
  glBindVertexArray(0);
  mEcken.reserve(mcGroessterStapel);
  return true;
}

void CViereckStapel::gibFrei()
{
  // Quads still waiting are dropped, not drawn.
  mEcken.clear();
  if (mPuffer)
    glDeleteBuffers(1, &mPuffer);
  if (mFeld)
    glDeleteVertexArrays(1, &mFeld);
  if (mProgramm)
    glDeleteProgram(mProgramm);
  mPuffer = mFeld = mProgramm = 0;
}

void CViereckStapel::setzeZiel(std::uint32_t rahmen, int breite, int hoehe)
{
  if (rahmen == mRahmen && breite == mBreite && hoehe == mHoehe)
    return;
  // The waiting quads belong to the old target and must go out before the fields change.
  leere();
  mRahmen = rahmen;
  // At least 1, since the shader divides by the size.
  mBreite = std::max(1, breite);
  mHoehe = std::max(1, hoehe);
}

void CViereckStapel::fuegeHinzu(std::uint32_t textur, const SPunkt (&ecken)[4], const SPunkt (&texKoord)[4],
                                D3DCOLOR farbe)
{
  // The limit of 24576 vertices, 4096 quads, also keeps the vector within the memory reserved in
  // erstelle.
  if (textur != mTextur || mEcken.size() + 6 > mcGroessterStapel)
  {
    leere();
    mTextur = textur;
  }
  float r = static_cast<float>(farbeRot(farbe)) / 255.0f, g = static_cast<float>(farbeGruen(farbe)) / 255.0f;
  float b = static_cast<float>(farbeBlau(farbe)) / 255.0f, a = static_cast<float>(farbeAlpha(farbe)) / 255.0f;
  // Two triangles share the diagonal from top-left to bottom-right. The colour is stored per
  // vertex, so a new colour needs no new draw call.
  for (int i : {0, 1, 2, 0, 2, 3})
    mEcken.push_back({ecken[i].x, ecken[i].y, texKoord[i].x, texKoord[i].y, r, g, b, a});
}

void CViereckStapel::fuegeRechteckHinzu(std::uint32_t textur, SPunkt oben, SPunkt unten, SPunkt texOben,
                                        SPunkt texUnten, D3DCOLOR farbe, const RECT * klipp)
{
  if (klipp)
  {
    // Cut the rectangle and move its texture coordinates in proportion.
    float breite = unten.x - oben.x, hoehe = unten.y - oben.y;
    // Guards the divisions below; an empty or mirrored rectangle draws nothing when a clip is
    // given.
    if (breite <= 0.0f || hoehe <= 0.0f)
      return;
    float du = (texUnten.x - texOben.x) / breite, dv = (texUnten.y - texOben.y) / hoehe;
    float links = std::max(oben.x, static_cast<float>(klipp->left));
    float rechts = std::min(unten.x, static_cast<float>(klipp->right));
    float kopf = std::max(oben.y, static_cast<float>(klipp->top));
    float fuss = std::min(unten.y, static_cast<float>(klipp->bottom));
    if (rechts <= links || fuss <= kopf)
      return;
    // A rectangle from x 10 to 30 with u from 0 to 1 has du = 0.05; cut at 15, its left u becomes
    // 5 * 0.05 = 0.25.
    texOben = {texOben.x + (links - oben.x) * du, texOben.y + (kopf - oben.y) * dv};
    texUnten = {texUnten.x - (unten.x - rechts) * du, texUnten.y - (unten.y - fuss) * dv};
    oben = {links, kopf};
    unten = {rechts, fuss};
  }
  const SPunkt ecken[4] = {oben, {unten.x, oben.y}, unten, {oben.x, unten.y}};
  const SPunkt tex[4] = {texOben, {texUnten.x, texOben.y}, texUnten, {texOben.x, texUnten.y}};
  fuegeHinzu(textur, ecken, tex, farbe);
}

void CViereckStapel::leere()
{
  // Without a program the quads are discarded, so they cannot pile up.
  if (mEcken.empty() || !mProgramm)
  {
    mEcken.clear();
    return;
  }
  // Sets the state this draw relies on, whatever ran before in the context. Apart from the vertex
  // array binding it stays in force, so other drawing code has to set its own.
  glBindFramebuffer(GL_FRAMEBUFFER, mRahmen);
  glViewport(0, 0, mBreite, mHoehe);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(mProgramm);
  glUniform2f(mOrtGroesse, static_cast<float>(mBreite), static_cast<float>(mHoehe));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextur);
  glBindVertexArray(mFeld);
  glBindBuffer(GL_ARRAY_BUFFER, mPuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mEcken.size() * sizeof(SEcke)), mEcken.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mEcken.size()));
  glBindVertexArray(0);
  mEcken.clear();
}
