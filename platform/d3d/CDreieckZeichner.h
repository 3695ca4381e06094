#pragma once

// The device's own vertex drawing: triangles from the caller's vertex memory through one shader
// program that does what the fixed-function pipeline of the original device did with the states the
// game sets (transforms, directional lights, two texture stages, alpha test). The device works out
// the state; this class only puts it on OpenGL. Needs the device's GL context current.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class CDreieckZeichner
{
public:
  static constexpr int mcGroessteLichtzahl = 8;
  static constexpr int mcStufen = 2;

  // Everything one draw call needs, already in OpenGL's terms.
  struct SZustand
  {
    float mvp[16] = {};     // world x view x projection, column-major (GLM's order)
    float normalen[9] = {}; // takes normals into world space, column-major
    bool beleuchtet = false;
    int lichter = 0;
    float lichtRichtung[mcGroessteLichtzahl * 3] = {}; // unit vectors, the way the light travels
    float lichtFarbe[mcGroessteLichtzahl * 3] = {};
    std::uint32_t textur = 0; // stage 0; 0 samples opaque white
    // Per stage: colour operation, argument 1, argument 2, then the same for alpha (device values).
    std::int32_t stufen[mcStufen][6] = {};
    bool alphaTest = false;
    float alphaRef = 0.0f; // 0 .. 255
    bool mischen = false;
    std::uint32_t mischQuelle = 0; // GL blend factors
    std::uint32_t mischZiel = 0;
    std::uint32_t kulling = 0; // 0, or the GL face that is not drawn
    bool tiefenTest = false;
    std::uint32_t format = 0; // flexible vertex format
    std::uint32_t schritt = 0;
  };

  CDreieckZeichner() = default;
  ~CDreieckZeichner() = default;
  CDreieckZeichner(const CDreieckZeichner &) = delete;
  CDreieckZeichner & operator=(const CDreieckZeichner &) = delete;

  bool erstelle(std::string & fehler);
  void gibFrei();

  // `ecken` holds `eckenAnzahl` vertices of the state's format and stride; `art` is a GL primitive.
  // Indexed: `indizes` holds `indexAnzahl` 16- or 32-bit indices, each plus `basis` a vertex of
  // `ecken`. The caller binds the target framebuffer and sets the viewport.
  void zeichne(const SZustand & zustand, std::uint32_t art, const void * ecken, std::uint32_t eckenAnzahl);
  void zeichneIndiziert(const SZustand & zustand, std::uint32_t art, const void * ecken, std::uint32_t eckenAnzahl,
                        const void * indizes, std::uint32_t indexAnzahl, bool index32, std::int32_t basis);

private:
  // One linked program and where its uniforms sit. A uniform the program lacks sits at -1, which
  // OpenGL ignores when set.
  struct SProgramm
  {
    std::uint32_t programm = 0;
    std::int32_t mvp = -1;
    std::int32_t normalen = -1;
    std::int32_t beleuchtet = -1;
    std::int32_t lichter = -1;
    std::int32_t lichtRichtung = -1;
    std::int32_t lichtFarbe = -1;
    std::int32_t mitTextur = -1;
    std::int32_t farbStufe = -1;
    std::int32_t alphaStufe = -1;
    std::int32_t alphaTest = -1;
    std::int32_t alphaRef = -1;
  };
  // Texture present, both stages' six values, alpha test on.
  using TFragmentArt = std::array<std::int32_t, 2 + mcStufen * 6>;

  void setzeZustand(const SZustand & zustand, const void * ecken, std::uint32_t eckenAnzahl);
  static SProgramm findeOrte(std::uint32_t programm);
  const SProgramm & programmFuer(const SZustand & zustand);

  SProgramm mAllgemein; // takes every state from uniforms
  // The software rasteriser pays for every branch on a uniform in each fragment; the few state
  // combinations the game uses get a program of their own with those values fixed at compile time.
  // The arithmetic is the same, so is every pixel. 0 marks a combination whose program did not build.
  std::map<TFragmentArt, SProgramm> mFuerArt;
  std::uint32_t mProgramm = 0;
  std::uint32_t mFeld = 0;
  std::uint32_t mEckPuffer = 0;
  std::uint32_t mIndexPuffer = 0;
  std::uint32_t mAbtaster = 0; // point sampling, repeating, as the original device's defaults
};
