// Makes the game's pictures from a recipe, so that the repository holds how each picture looks rather
// than the picture itself. Every picture is drawn with Cairo (antialiased shapes, gradients, alpha) or,
// for the textures, computed pixel by pixel from periodic noise so that it tiles.
//
// Recipe lines (blank lines and lines starting with '#' are skipped):
//   <path below the data root> <width> <height> <kind> [key=value ...]
// A value holding blanks is written in double quotes: text="Freies Spiel". Colours are RRGGBB or
// AARRGGBB in hex. The kinds and their keys are listed at `zeichne`. PNG, JPEG or BMP by the path's
// extension. The same recipe gives the same bytes; a file is only rewritten when its content changes.
//
//   bildgenerator [--uebersicht <sheet.png>] <data root> <recipe>...
// --uebersicht also writes one overview picture of everything made, grouped by what the pictures show.

#include <cstdio> // before jpeglib.h, which uses FILE and size_t

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------------
// Recipe entries
struct SEintrag
{
  // Relative to the data root. The extension selects the encoder in mache, and the text also seeds
  // the random choices of buildings and frame bars, so a renamed picture can come out with other
  // colours or another grain.
  std::string pfad;
  // leseZeile admits 1 to 4096 for both sides, so the drawing code may divide by them. Entries
  // that landschaft makes up for its own insertions do not pass that check.
  int breite = 0;
  int hoehe = 0;
  std::string art;
  // Keys are not compared with the kind: one that the kind does not know is kept and simply not
  // asked for. A key given twice keeps its last value.
  std::map<std::string, std::string> werte;
  std::string herkunft; // file:line for messages

  // The fallback applies only when the key is absent; a key written with nothing after the equals
  // sign yields an empty string.
  std::string text(const std::string & k, const std::string & vorgabe = "") const
  {
    auto it = werte.find(k);
    return it == werte.end() ? vorgabe : it->second;
  }
  // Reads the longest numeric start of the value, so 12px counts as 12. If no number is found at
  // the start, strtod leaves ende on the first character and the fallback is returned, without a
  // message.
  double zahl(const std::string & k, double vorgabe) const
  {
    auto it = werte.find(k);
    if (it == werte.end())
      return vorgabe;
    char * ende = nullptr;
    const double z = std::strtod(it->second.c_str(), &ende);
    return ende == it->second.c_str() ? vorgabe : z;
  }
  // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  int ganz(const std::string & k, int vorgabe) const { return static_cast<int>(std::lround(zahl(k, vorgabe))); }
};

// Channels run from 0 to 1 and are not multiplied by alpha; setzePixel does that where the surface
// needs it. mal clamps its result while mische does not, so callers of mische keep t between 0 and
// 1.
struct SFarbe
{
  double r = 0, g = 0, b = 0, a = 1;
  // Scales the brightness and leaves alpha alone. Each channel is clamped by itself, which shifts
  // the hue of bright colours: (0.9, 0.5, 0.2) times 1.35 gives (1, 0.675, 0.27).
  SFarbe mal(double f) const { return {std::clamp(r * f, 0.0, 1.0), std::clamp(g * f, 0.0, 1.0), std::clamp(b * f, 0.0, 1.0), a}; }
  // Linear blend in which alpha takes part as well: t = 0 keeps this colour, t = 1 gives o, and
  // mixing an opaque colour with a translucent one lowers the opacity.
  SFarbe mische(const SFarbe & o, double t) const
  {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  SFarbe alpha(double neu) const { return {r, g, b, neu}; }
};

SFarbe rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

// Takes six or eight hex digits with an optional leading #. Any other length or character gives
// the default without a message. Example: 80FF0000 is pure red with alpha 128/255.
SFarbe farbeAus(const SEintrag & e, const std::string & k, SFarbe vorgabe)
{
  std::string t = e.text(k);
  if (!t.empty() && t[0] == '#')
    t.erase(0, 1);
  if (t.size() != 6 && t.size() != 8)
    return vorgabe;
  // strtoul would stop quietly at the first bad character and would accept a sign, so every
  // character is checked beforehand.
  for (char c : t)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return vorgabe;
  const std::uint32_t w = static_cast<std::uint32_t>(std::strtoul(t.c_str(), nullptr, 16));
  // The length decides, not the value: 00FFFFFF stays fully transparent, whereas FFFFFF is opaque.
  const double a = t.size() == 8 ? ((w >> 24) & 0xFF) / 255.0 : 1.0;
  return {((w >> 16) & 0xFF) / 255.0, ((w >> 8) & 0xFF) / 255.0, (w & 0xFF) / 255.0, a};
}

void quelle(cairo_t * cr, const SFarbe & f) { cairo_set_source_rgba(cr, f.r, f.g, f.b, f.a); }

// ---------------------------------------------------------------------------------------------------
// Deterministic noise: integer hashes, value noise on a lattice that repeats, so textures tile.
std::uint32_t mische32(std::uint32_t x)
{
  // Each step can be undone (a shift folded in by xor, a multiplication by an odd constant), so
  // different inputs give different outputs. Zero stays zero, which is why hash01 adds a constant
  // to y before mixing.
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Screen pixels, except in the outlines handed to prisma, which are in the ground units of the
// shape before it is turned and scaled.
struct SPunkt
{
  double x, y;
};

// Leaves the closed polygon as the current path for the caller to fill or stroke. It does not
// begin a new path, so several shapes can be collected, but anything left over from before would
// be painted along with it.
void vieleck(cairo_t * cr, std::initializer_list<SPunkt> p)
{
  bool erst = true;
  for (const SPunkt & q : p)
  {
    if (erst)
      cairo_move_to(cr, q.x, q.y);
    else
      cairo_line_to(cr, q.x, q.y);
    erst = false;
  }
  cairo_close_path(cr);
}


// Turns a seed and two integers into a repeatable value in [0, 1): the low 24 bits divided by 2 to
// the 24th. The largest result is just below 1, so hash01 * 3 cast to int stays within 0 to 2,
// which the colour tables rely on. x and y are lattice cells in the noise and plain counters
// elsewhere, such as item number and property.
double hash01(std::uint32_t saat, int x, int y)
{
  // y is hashed first and its result mixed into x, each with its own constant, so (x, y) and (y,
  // x) lead to different values. Negative coordinates wrap to large unsigned ones, which is well
  // defined.
  const std::uint32_t h = mische32(saat * 0x9E3779B9U ^ mische32(static_cast<std::uint32_t>(x) * 0x85EBCA6BU ^
                                                               mische32(static_cast<std::uint32_t>(y) + 0x27D4EB2FU)));
  return (h & 0xFFFFFF) / 16777216.0;
}

// FNV-1a over the bytes of the text. std::hash may differ from one standard library to the next,
// and with it the pictures, although the same recipe has to give the same bytes.
std::uint32_t saatAus(const std::string & s)
{
  std::uint32_t h = 2166136261U;
  for (unsigned char c : s)
    h = (h ^ c) * 16777619U;
  return h;
}

// Value noise at (x, y) in lattice units, repeating every `periode` lattice cells in both directions.
double periodischesRauschen(double x, double y, int periode, std::uint32_t saat)
{
  // The cell comes from floor, not from a cast, so that negative coordinates fall into the right
  // cell: -0.3 lies in cell -1, where a cast would give 0. wasser passes such values when it moves
  // its second field.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // The second modulo brings negative cells into range too. With a period of 4, cell -1 becomes 3
  // and cell 4 becomes 0, so the right edge reads the same corner values as the left one.
  auto w = [&](int gx, int gy) {
    gx = ((gx % periode) + periode) % periode;
    gy = ((gy % periode) + periode) % periode;
    return hash01(saat, gx, gy);
  };
  double tx = x - fx, ty = y - fy;
  // Smoothstep weights have no slope at the cell borders. With plain linear weights the lattice
  // would show as creases.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = w(ix, iy) + (w(ix + 1, iy) - w(ix, iy)) * tx;
  const double b = w(ix, iy + 1) + (w(ix + 1, iy + 1) - w(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

// Fractal sum over octaves; u and v run over [0, 1) across the picture, which is one period.
double fbm(double u, double v, int basis, int oktaven, std::uint32_t saat)
{
  // Each octave doubles the lattice and halves the weight, and the division by the summed weights
  // brings the result back to [0, 1). With three octaves the weights 1, 0.5 and 0.25 add up to
  // 1.75.
  double summe = 0, amp = 1, gewicht = 0;
  int p = basis;
  for (int o = 0; o < oktaven; ++o)
  {
    // The period equals the number of cells across the picture at this octave, so u = 0 and u = 1
    // meet without a seam. The seed moves on by 101 per octave; otherwise the octaves would share
    // their corner values.
    summe += amp * periodischesRauschen(u * p, v * p, p, saat + static_cast<std::uint32_t>(o) * 101U);
    gewicht += amp;
    amp *= 0.5;
    p *= 2;
  }
  return summe / gewicht;
}

// ---------------------------------------------------------------------------------------------------
// Pixel access on a Cairo ARGB32 surface (premultiplied).
void setzePixel(cairo_surface_t * s, int x, int y, const SFarbe & f)
{
  // There is no bounds check: x and y must lie inside the surface. The write goes past Cairo, so
  // callers flush the surface before the first pixel and mark it dirty after the last.
  unsigned char * d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto k = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  const double a = std::clamp(f.a, 0.0, 1.0);
  // The format stores colours already multiplied by alpha: white at alpha 0.5 becomes 0x80808080,
  // not 0x80FFFFFF.
  const std::uint32_t p = (k(a) << 24) | (k(f.r * a) << 16) | (k(f.g * a) << 8) | k(f.b * a);
  // Copied as one 32-bit word in the machine's byte order, which is how Cairo defines the format;
  // memcpy avoids reading the bytes through a pointer of another type.
  std::memcpy(d + static_cast<std::size_t>(y) * stride + x * 4, &p, 4);
}

// Most ground kinds are layered alike: two tones over coarse noise, optionally cracks, a second
// tone over finer noise (or over tufts), grain; the deep sea's ones are seen through its water.
struct SBodenArt
{
  // The coarse noise chooses between the two tones: (noise - grobAb) * grobFaktor, clamped to 0 to
  // 1, is the share of hell. With 0.3 and 2.0 the blend runs from noise 0.3 to noise 0.8.
  SFarbe dunkel, hell;
  double grobAb, grobFaktor;
  SFarbe zweite;
  // Threshold, steepness and upper limit for the share of the second tone. The limit lets the
  // ground show through even where the noise is highest; a factor and limit of 0, as rotfels has,
  // switch the tone off.
  double zweiteAb, zweiteFaktor, zweiteMax;
  bool zweiteInBuescheln; // the second tone in tufts, not in the fine noise
  double riss;            // brightness in the cracks; 1: no cracks
  // Strength of the grain from pixel to pixel: the brightness varies by up to half this value in
  // both directions.
  double korn;
  bool imWasser;
};

// The table is built on the first call. The worker threads of main may arrive here together; the
// language makes the others wait until the static is complete, and from then on it is only read.
const std::map<std::string, SBodenArt> & bodenArten()
{
  static const std::map<std::string, SBodenArt> arten = {
    {"gras", {rgb(74, 128, 52), rgb(122, 168, 66), 0.3, 2.0, rgb(58, 104, 42), 0.55, 2.5, 1.0, false, 1.0, 0.16, false}},
    {"erde", {rgb(118, 84, 54), rgb(156, 116, 76), 0.3, 2.0, rgb(170, 160, 140), 0.68, 6, 0.8, false, 1.0, 0.14, false}},
    {"strand", {rgb(222, 196, 140), rgb(240, 222, 170), 0.25, 2.0, rgb(206, 178, 126), 0.6, 2.0, 0.6, false, 1.0, 0.10, false}},
    {"oberstrand", {rgb(232, 214, 166), rgb(246, 234, 196), 0.3, 2.0, rgb(136, 160, 78), 0.62, 4.0, 0.75, true, 1.0, 0.10, false}},
    {"fels", {rgb(112, 110, 104), rgb(164, 158, 146), 0.25, 1.8, rgb(96, 112, 70), 0.72, 4.0, 0.5, false, 0.72, 0.12, false}},
    // The savanna: reddish earth, dusty sand, dry steppe, red rock.
    {"roterde", {rgb(146, 74, 44), rgb(182, 104, 62), 0.3, 2.0, rgb(204, 162, 120), 0.7, 6, 0.7, false, 1.0, 0.14, false}},
    {"staubsand", {rgb(206, 164, 108), rgb(226, 192, 138), 0.25, 2.0, rgb(180, 118, 72), 0.62, 2.0, 0.5, false, 1.0, 0.10, false}},
    {"steppe", {rgb(196, 168, 112), rgb(222, 198, 146), 0.3, 2.0, rgb(150, 128, 62), 0.6, 4.0, 0.8, true, 1.0, 0.12, false}},
    {"rotfels", {rgb(124, 78, 58), rgb(172, 120, 90), 0.25, 1.8, rgb(0, 0, 0), 1.0, 0.0, 0.0, false, 0.7, 0.12, false}},
    // The deep sea: silt, and rock crusted with red and violet algae.
    {"meeresgrund", {rgb(104, 96, 80), rgb(140, 128, 104), 0.3, 2.0, rgb(70, 62, 56), 0.7, 5, 0.6, false, 1.0, 0.12, true}},
    {"meeresfels", {rgb(96, 98, 100), rgb(142, 140, 136), 0.25, 1.8, rgb(150, 70, 110), 0.68, 4.0, 0.55, false, 0.7, 0.12, true}},
  };
  return arten;
}

// The deep sea's floor is all seen through blue-green water, which takes the reds first.
SFarbe imWasser(const SFarbe & f) { return f.mal(0.8).mische(rgb(20, 96, 132), 0.45); }

// Blades of grass: short streaks down each pixel column, each lighter or darker than the ground,
// eight per column and picture, so that they run on across the picture's edge.
double grasHalm(double v, int px, std::uint32_t saat)
{
  // Each pixel column gets its own random shift, so that the ends of neighbouring blades do not
  // line up in rows.
  const double t = 8 * v + hash01(saat + 42, px, 0);
  // t can reach into a ninth step because of the shift. Wrapping at 8 gives that piece at the
  // bottom edge the number of the piece cut off at the top edge, so the two join into one blade.
  const int halm = static_cast<int>(std::floor(t)) % 8;
  // The sine lets each blade fade out at both ends. The result lies between -0.7 and 0.7; callers
  // scale it and use it as a change in brightness.
  return (hash01(saat + 41, px, halm) - 0.5) * std::sin(kPi * (t - std::floor(t))) * 1.4;
}

// The look of one ground kind at (u, v) in [0, 1)^2.
SFarbe bodenFarbe(const std::string & typ, double u, double v, int px, int py, std::uint32_t saat)
{
  // Patches, fine detail and grain come from different seed offsets so that they do not follow one
  // another. The two fbm noises tile; the grain is a plain hash per pixel and needs no tiling,
  // because neighbouring grains are unrelated anyway.
  const double grob = fbm(u, v, 4, 4, saat);
  const double fein = fbm(u, v, 16, 3, saat + 7);
  const double korn = hash01(saat + 99, px, py) - 0.5;
  // Kinds in the table share one recipe, the others are handled by name further down. A name that
  // matches neither ends up as the plain sea floor at the end, without a message.
  const auto art = bodenArten().find(typ);
  if (art != bodenArten().end())
  {
    const SBodenArt & a = art->second;
    SFarbe f = a.dunkel.mische(a.hell, std::clamp((grob - a.grobAb) * a.grobFaktor, 0.0, 1.0));
    // Cracks follow the line along which this noise passes 0.5. Darkening a band of 0.025 on
    // either side gives thin winding lines, where a simple threshold would give blots.
    if (a.riss < 1.0)
      f = f.mal(std::abs(fbm(u, v, 6, 3, saat + 5) - 0.5) < 0.025 ? a.riss : 1.0);
    const double zweite = a.zweiteInBuescheln ? fbm(u, v, 8, 3, saat + 31) : fein;
    // For erde, a noise of 0.78 gives (0.78 - 0.68) * 6 = 0.6 of the second tone, and from about
    // 0.81 on the share stays at its limit of 0.8.
    f = f.mische(a.zweite, std::clamp((zweite - a.zweiteAb) * a.zweiteFaktor, 0.0, a.zweiteMax));
    f = f.mal(1.0 + korn * a.korn);
    return a.imWasser ? imWasser(f) : f;
  }
  // The savanna's dry golden grass, with reddish earth showing through and dusty olive tufts.
  if (typ == "savanne")
  {
    SFarbe f = rgb(176, 142, 70).mische(rgb(214, 182, 102), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    f = f.mische(rgb(156, 96, 56), std::clamp((fein - 0.62) * 3.0, 0.0, 0.7));
    const double halm = grasHalm(v, px, saat);
    // Tufts begin at noise 0.66 and reach their limit of half strength at about 0.83.
    f = f.mische(rgb(126, 120, 62), std::clamp((fbm(u, v, 8, 2, saat + 13) - 0.66) * 3.0, 0.0, 0.5));
    return f.mal(1.0 + halm * 0.22 + korn * 0.08);
  }
  if (typ == "meeressand")
  {
    // Ripples across the sand, bent by noise; whole waves per picture so that it tiles.
    const double rippel = std::sin(2 * kPi * (6 * u + 3 * v) + fbm(u, v, 4, 2, saat + 3) * 5.0);
    SFarbe f = rgb(196, 186, 150).mische(rgb(222, 214, 180), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    f = f.mal(1.0 + rippel * 0.07 + korn * 0.08);
    return imWasser(f);
  }
  if (typ == "seegras")
  {
    // A meadow of seagrass on sand: blades in dense patches, sand between them.
    SFarbe f = rgb(186, 176, 140).mische(rgb(66, 118, 70), std::clamp((grob - 0.25) * 2.5, 0.2, 0.9));
    const double halm = grasHalm(v, px, saat);
    f = f.mische(rgb(40, 90, 60), std::clamp((fein - 0.6) * 2.5, 0.0, 0.6));
    return imWasser(f.mal(1.0 + halm * 0.25 + korn * 0.06));
  }
  if (typ == "riffsand")
  {
    SFarbe f = rgb(220, 206, 180).mische(rgb(238, 228, 206), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    // Bits of shell and coral: small pale pink and white specks.
    const double splitter = hash01(saat + 77, px / 2, py / 2);
    // px / 2 and py / 2 give the same value to blocks of 2 x 2 pixels, so the specks are larger
    // than the grain. About 7 % of the blocks pass 0.93; of these 3 % turn white and 4 % pink.
    if (splitter > 0.93)
      f = f.mische(splitter > 0.97 ? rgb(250, 250, 244) : rgb(236, 170, 164), 0.7);
    return imWasser(f.mal(1.0 + korn * 0.08));
  }
  // Sea floor of the deep sea.
  SFarbe f = rgb(40, 88, 104).mische(rgb(70, 122, 126), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
  return f.mal(1.0 + korn * 0.10);
}

// ---------------------------------------------------------------------------------------------------
// The kinds of drawing.
void boden(cairo_surface_t * s, const SEintrag & e)
{
  const int b = e.breite, h = e.hoehe;
  const std::string typ = e.text("typ", "gras");
  // The name of the kind enters the seed, so different kinds get different patterns, and saat=
  // gives further variants of one kind.
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  // setzePixel writes into the surface's memory directly. Cairo has to finish pending drawing
  // first, and has to be told afterwards that the pixels changed; the same pair frames the other
  // kinds computed pixel by pixel.
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
      setzePixel(s, x, y, bodenFarbe(typ, (x + 0.5) / b, (y + 0.5) / h, x, y, saat));
  cairo_surface_mark_dirty(s);
}

// A ground kind that fades out towards the sides not named: "n" keeps the top edge opaque, "no" the
// top right corner; mode "ecke" keeps only where all named sides meet. "reichweite" (a fraction of the
// picture, 1 unless given) shortens how far the fade reaches in from a side.
void uebergang(cairo_surface_t * s, const SEintrag & e)
{
  const int b = e.breite, h = e.hoehe;
  const std::string typ = e.text("typ", "strand");
  const std::string seite = e.text("seite", "n");
  const bool ecke = e.text("modus") == "ecke";
  // The lower limit keeps the division by the reach defined when the recipe gives zero or a
  // negative value.
  const double reichweite = std::max(0.01, e.zahl("reichweite", 1.0));
  // Built exactly as in boden. With the same typ, saat and size the colours below the fade
  // therefore match the plain texture pixel for pixel.
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      // The start value must not influence the combination that follows: 1 for the minimum in
      // corner mode, 0 for the maximum otherwise.
      double wert = ecke ? 1.0 : 0.0;
      for (char c : seite)
      {
        // d is the distance from the named side as a fraction of the picture. A letter that names
        // no side leaves it at 1, which at a reach of up to 1 adds nothing, and in corner mode
        // hides the whole picture.
        double d = 1.0;
        if (c == 'n')
          d = v;
        else if (c == 's')
          d = 1 - v;
        else if (c == 'w')
          d = u;
        else if (c == 'o')
          d = 1 - u;
        // 1 at the side itself, falling to 0 at the reach. For side n with reichweite 0.5, a pixel
        // at v = 0.25 gets 0.5.
        const double nah = 1.0 - std::min(1.0, d / reichweite);
        wert = ecke ? std::min(wert, nah) : std::max(wert, nah);
      }
      // Ragged edge: noise shifts the fade so it never shows a straight line.
      const double rand = wert + (fbm(u, v, 8, 3, saat + 17) - 0.5) * 0.35;
      // Opacity rises while the shifted value goes from 0.35 to 0.65; 0.5 gives t = 0.5 and half
      // opacity. The noise moves the value by at most 0.175 either way.
      const double t = std::clamp((rand - 0.35) / 0.3, 0.0, 1.0);
      const double alpha = t * t * (3 - 2 * t);
      setzePixel(s, x, y, bodenFarbe(typ, u, v, x, y, saat).alpha(alpha));
    }
  cairo_surface_mark_dirty(s);
}

// One frame of a looping water animation: two noise fields drift against each other by a whole period
// over all frames, so frame n equals frame 0 and every frame tiles.
void wasser(cairo_surface_t * s, const SEintrag & e)
{
  const int b = e.breite, h = e.hoehe;
  const int phasen = std::max(1, e.ganz("phasen", 1));
  // phase wraps at phasen: with phasen=8, phase 8 is drawn like phase 0, and phase 2 gives t =
  // 0.25.
  const double t = static_cast<double>(e.ganz("phase", 0) % phasen) / phasen;
  const SFarbe tief = farbeAus(e, "tief", rgb(20, 96, 140));
  const SFarbe hell = farbeAus(e, "hell", rgb(58, 160, 190));
  // The alpha of tief counts for the whole picture, that of hell has no effect. tief=C0145A8C
  // makes each pixel 192/255 opaque; without the key the water is opaque.
  const double alpha = farbeAus(e, "tief", rgb(0, 0, 0)).a;
  const std::uint32_t saat = static_cast<std::uint32_t>(e.ganz("saat", 3));
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      // fbm repeats after one picture, so a shift by t moves this field once across during the
      // loop and back onto itself. The other field moves along v instead, which makes the surface
      // shimmer rather than slide.
      const double a = fbm(u + t, v, 4, 4, saat);
      const double c = fbm(u, v - t, 4, 4, saat + 50);
      const double w = (a + c) * 0.5;
      SFarbe f = tief.mische(hell, std::clamp((w - 0.3) * 2.2, 0.0, 1.0));
      // Crests appear where the two fields nearly agree. A difference of 0.01 gives 0.88, which is
      // above the threshold of 0.6; beyond a difference of about 0.033 there is no crest.
      const double kamm = 1.0 - std::abs(a - c) * 12.0;
      if (kamm > 0.6)
        f = f.mische(rgb(225, 245, 250), (kamm - 0.6) * 0.8);
      setzePixel(s, x, y, f.alpha(alpha));
    }
  cairo_surface_mark_dirty(s);
}

// Surf along the coast: foam bands running up the beach (from the bottom edge), one frame of a loop.
void brandung(cairo_surface_t * s, const SEintrag & e)
{
  const int b = e.breite, h = e.hoehe;
  const int phasen = std::max(1, e.ganz("phasen", 1));
  const double t = static_cast<double>(e.ganz("phase", 0) % phasen) / phasen;
  // White foam by default; under water the same motion is sand stirred up along the slope.
  const SFarbe schaum = farbeAus(e, "farbe", rgb(236, 248, 250));
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      const double rausch = fbm(u, v + t, 4, 3, 77) - 0.5;
      // Two waves fit into the picture's height. Over all frames t shifts them by exactly one
      // height, so the last frame leads back into the first.
      const double welle = 0.5 + 0.5 * std::sin((v + t) * 2 * kPi * 2 + rausch * 4);
      const double zumStrand = 1.0 - v;
      // The cube narrows the soft sine into separate bands. Their strength grows from 0.3 at the
      // bottom edge to 1.2 at the top edge, before the clamp.
      const double a = std::clamp(welle * welle * welle * (0.3 + zumStrand * 0.9) + rausch * 0.4, 0.0, 1.0);
      // The factor v * 4 fades the foam out over the top quarter, so that it does not end in a
      // hard line at the picture's upper edge. Alpha in farbe= weakens the foam as a whole.
      setzePixel(s, x, y, schaum.alpha(schaum.a * a * std::clamp(v * 4, 0.0, 1.0)));
    }
  cairo_surface_mark_dirty(s);
}

// Roads, gravel tracks, footpaths and boardwalks as seen from above on a field's square texture, with
// an arm to every side the piece connects to (n, o, s, w: top, right, bottom, left).
void weg(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string typ = e.text("typ", "strasse");
  const std::string verb = e.text("verbindungen", "");
  // breite= is a fraction of the picture's width, not a number of pixels: 0.56 on a picture 128
  // wide gives a road of about 72 pixels.
  const double breite = b * e.zahl("breite", typ == "fussweg" ? 0.42 : typ == "steg" ? 0.46 : 0.56);
  const double mx = b / 2, my = h / 2;
  struct SArm
  {
    char c;
    double x, y;
  };
  const SArm arme[] = {{'n', mx, 0}, {'o', b, my}, {'s', mx, h}, {'w', 0, my}};
  // Paints the outline of the whole piece, arms and centre, in the current source, widened by
  // zusatz pixels in total. weg calls it with shrinking extra width, so each layer leaves a rim of
  // the one below, and once more to make the mask for the surface detail.
  auto form = [&](double zusatz) {
    cairo_new_path(cr);
    cairo_set_line_width(cr, breite + zusatz);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool eins = false;
    for (const SArm & a : arme)
      if (verb.find(a.c) != std::string::npos)
      {
        cairo_move_to(cr, mx, my);
        cairo_line_to(cr, a.x, a.y);
        eins = true;
      }
    // The stroke uses up the path, so the centre shape starts a path of its own.
    cairo_stroke(cr);
    // The centre square (or a round end where the piece leads nowhere or ends).
    const int n = static_cast<int>(std::count_if(verb.begin(), verb.end(), [](char c) { return c == 'n' || c == 'o' || c == 's' || c == 'w'; }));
    // One arm means a dead end, which the circle rounds off; with no arm the circle is the whole
    // piece. From two arms on, the square closes the corner between them.
    if (!eins || n == 1)
      cairo_arc(cr, mx, my, (breite + zusatz) / 2, 0, 2 * kPi);
    else
      cairo_rectangle(cr, mx - (breite + zusatz) / 2, my - (breite + zusatz) / 2, breite + zusatz, breite + zusatz);
    cairo_fill(cr);
  };
  SFarbe kante, belag;
  // A typ other than the three named here is drawn as a boardwalk, both in its colours and in its
  // surface detail.
  if (typ == "strasse")
    kante = rgb(150, 146, 138), belag = rgb(78, 80, 84);
  else if (typ == "schotter")
    kante = rgb(120, 100, 74).alpha(0.6), belag = rgb(150, 134, 108);
  else if (typ == "fussweg")
    kante = rgb(150, 130, 100), belag = rgb(214, 196, 160);
  else
    kante = rgb(84, 58, 34), belag = rgb(160, 116, 70);
  // Soft shadow on the ground, the kerb, then the surface.
  quelle(cr, rgb(0, 0, 0).alpha(0.18));
  form(b * 0.08);
  quelle(cr, kante);
  // The extra width is shared by both sides: with b = 100 the kerb shows 2 pixels on each side and
  // the shadow another 2 beyond it.
  form(b * 0.04);
  quelle(cr, belag);
  form(0);
  // Surface detail, clipped to the surface.
  cairo_save(cr);
  // Specks, slabs and planks reach beyond the outline of the way. They are collected in a group of
  // their own, which is painted through a mask further down.
  cairo_push_group(cr);
  const std::uint32_t saat = saatAus(typ);
  if (typ == "strasse" || typ == "schotter")
  {
    // One speck for every 6 pixels of asphalt or 3 of gravel: a road texture of 128 x 128 gets
    // 2730.
    const int anzahl = static_cast<int>(b * h / (typ == "strasse" ? 6 : 3));
    for (int i = 0; i < anzahl; ++i)
    {
      const double x = hash01(saat, i, 1) * b, y = hash01(saat, i, 2) * h;
      const double hell = hash01(saat, i, 3);
      quelle(cr, (hell > 0.5 ? rgb(255, 255, 255) : rgb(0, 0, 0)).alpha(typ == "strasse" ? 0.07 : 0.25));
      cairo_arc(cr, x, y, typ == "strasse" ? 0.6 : 0.5 + hell * 1.1, 0, 2 * kPi);
      cairo_fill(cr);
    }
    if (typ == "strasse")
    {
      quelle(cr, rgb(240, 236, 220).alpha(0.9));
      cairo_set_line_width(cr, std::max(1.0, b / 40));
      const double strich[] = {b / 10, b / 14};
      cairo_set_dash(cr, strich, 2, 0);
      for (const SArm & a : arme)
        if (verb.find(a.c) != std::string::npos)
        {
          // The line starts at the picture's edge and runs inwards, so that the dashes begin alike
          // at the edge on every arm.
          cairo_move_to(cr, a.x, a.y);
          cairo_line_to(cr, mx, my);
        }
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
  else if (typ == "fussweg")
  {
    const double platte = b / 8;
    cairo_set_line_width(cr, 1);
    for (int j = 0; j * platte < h; ++j)
      for (int i = -1; i * platte < b; ++i)
      {
        // Every second row is shifted by half a slab. That is why i starts at -1: otherwise the
        // shifted rows would leave a gap at the left edge.
        const double x = i * platte + (j % 2) * platte / 2, y = j * platte;
        quelle(cr, rgb(255, 255, 255).alpha(0.05 + 0.1 * hash01(saat, i, j)));
        cairo_rectangle(cr, x + 0.5, y + 0.5, platte - 1, platte - 1);
        cairo_fill_preserve(cr);
        quelle(cr, rgb(120, 100, 70).alpha(0.5));
        cairo_stroke(cr);
      }
  }
  else
  {
    // Planks across the direction of walking: vertical arms get horizontal planks and the other way.
    const double planke = b / 10;
    cairo_set_line_width(cr, 1);
    // A piece without connections still has its round centre, so it gets the planks of all four
    // arms.
    for (const SArm & a : arme)
      if (verb.find(a.c) != std::string::npos || verb.empty())
      {
        const bool senkrecht = a.c == 'n' || a.c == 's';
        // Six planks of a tenth of the width reach from the edge to 0.6 of a square picture, just
        // past the centre, so arms from opposite sides leave no gap.
        for (int i = 0; i < 6; ++i)
        {
          const double t = i * planke;
          double x0, y0, x1, y1;
          if (senkrecht)
          {
            const double y = a.c == 'n' ? t : h - t - planke;
            x0 = 0, x1 = b, y0 = y, y1 = y + planke;
          }
          else
          {
            const double x = a.c == 'w' ? t : b - t - planke;
            y0 = 0, y1 = h, x0 = x, x1 = x + planke;
          }
          // The letter of the arm serves as the second number for the hash, which gives planks
          // with the same index different shades on different arms.
          quelle(cr, rgb(255, 230, 190).alpha(0.06 + 0.12 * hash01(saat, i, a.c)));
          cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
          cairo_fill(cr);
          quelle(cr, rgb(70, 44, 22).alpha(0.8));
          cairo_move_to(cr, x0 + (senkrecht ? 0 : 0.5), y0 + (senkrecht ? 0.5 : 0));
          cairo_line_to(cr, senkrecht ? x1 : x0 + 0.5, senkrecht ? y0 + 0.5 : y1);
          cairo_stroke(cr);
        }
      }
  }
  cairo_pattern_t * detail = cairo_pop_group(cr);
  // Only where the surface is: redraw the surface shape as the mask.
  cairo_push_group(cr);
  // cairo_mask looks at the alpha of the mask alone, so any opaque colour will do here.
  quelle(cr, rgb(0, 0, 0));
  form(0);
  cairo_pattern_t * maske = cairo_pop_group(cr);
  cairo_set_source(cr, detail);
  cairo_mask(cr, maske);
  // A popped group belongs to the caller. The context holds its own reference while a pattern is
  // its source, so both can be released here.
  cairo_pattern_destroy(detail);
  cairo_pattern_destroy(maske);
  cairo_restore(cr);
}

// An elliptical blot that fades from staerke in the middle to nothing at the rim. It is a unit
// circle drawn under a scaled matrix, so neither radius may be 0: Cairo rejects such a matrix and
// ignores all later drawing on the context.
void schatten(cairo_t * cr, double x, double y, double rx, double ry, double staerke = 0.3)
{
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t * p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, staerke);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A ball lit from the upper left.
void kugel(cairo_t * cr, double x, double y, double r, const SFarbe & f)
{
  // The gradient's small inner circle lies up and to the left of the centre, which puts the
  // highlight there; the rim falls to 60 % of the colour. cairo_arc would connect to an unfinished
  // path, so callers fill or stroke theirs before they call.
  cairo_pattern_t * p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  const SFarbe licht = f.mal(1.35), dunkel = f.mal(0.6);
  cairo_pattern_add_color_stop_rgba(p, 0, licht.r, licht.g, licht.b, f.a);
  cairo_pattern_add_color_stop_rgba(p, 0.6, f.r, f.g, f.b, f.a);
  cairo_pattern_add_color_stop_rgba(p, 1, dunkel.r, dunkel.g, dunkel.b, f.a);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Trees, palms, bushes, cacti and sea plants standing on the bottom centre of the picture.
void pflanze(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string typ = e.text("typ", "laub");
  // saat= gives another specimen of the same kind; without it every picture of a kind and size
  // looks the same.
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  // The foot of the plant. It stands 6 % above the bottom edge to leave room for the shadow, and
  // the kinds measure their heights upwards from fy.
  const double fx = b / 2, fy = h - h * 0.06;
  schatten(cr, fx, fy, b * 0.34, h * 0.05, 0.35);
  // The corals, the fan, the sponge and the seaweed ask for the same key again with defaults of
  // their own, and the cactus ignores it.
  const SFarbe blatt = farbeAus(e, "farbe", typ == "busch" ? rgb(66, 124, 50) : rgb(58, 120, 46));
  if (typ == "nadel")
  {
    // A conifer: a short trunk, tiers of needles narrowing upwards, lit from the left.
    cairo_rectangle(cr, fx - b * 0.05, fy - h * 0.2, b * 0.1, h * 0.2);
    quelle(cr, rgb(90, 60, 36));
    cairo_fill(cr);
    const int stufen = 4;
    // Drawn from the lowest tier to the highest, so that each tier overlaps the one below it. A
    // tier is 0.36 h tall but the next begins only 0.19 h higher, which hides the trunk between
    // them.
    for (int k = 0; k < stufen; ++k)
    {
      const double unten = fy - h * 0.12 - k * h * 0.19, oben = unten - h * 0.36;
      // Half the width of the tier: 0.48 b at the bottom and 0.21 b at the top, varied by up to 10
      // % either way.
      const double breite = b * (0.48 - 0.09 * k) * (0.9 + 0.2 * hash01(saat, k, 0));
      cairo_move_to(cr, fx, oben);
      cairo_curve_to(cr, fx - breite * 0.4, unten - h * 0.12, fx - breite * 0.8, unten - h * 0.02, fx - breite, unten);
      cairo_curve_to(cr, fx - breite * 0.4, unten + h * 0.03, fx + breite * 0.4, unten + h * 0.03, fx + breite, unten);
      cairo_curve_to(cr, fx + breite * 0.8, unten - h * 0.02, fx + breite * 0.4, unten - h * 0.12, fx, oben);
      cairo_pattern_t * p = cairo_pattern_create_linear(fx - breite, 0, fx + breite, 0);
      const SFarbe l = blatt.mal(1.3), d = blatt.mal(0.6);
      cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
      cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
    return;
  }
  if (typ == "laub" || typ == "akazie")
  {
    const bool akazie = typ == "akazie";
    const double stammH = h * (akazie ? 0.55 : 0.4);
    cairo_pattern_t * p = cairo_pattern_create_linear(fx - b * 0.05, 0, fx + b * 0.05, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.31, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.28, 0.18, 0.1);
    cairo_set_source(cr, p);
    cairo_move_to(cr, fx - b * 0.06, fy);
    cairo_line_to(cr, fx - b * 0.03, fy - stammH);
    cairo_line_to(cr, fx + b * 0.03, fy - stammH);
    cairo_line_to(cr, fx + b * 0.06, fy);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (akazie)
    {
      // Forked limbs spreading from the trunk's top, under a flat umbrella crown.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      quelle(cr, rgb(92, 64, 40));
      cairo_set_line_width(cr, b * 0.035);
      for (int k = -1; k <= 1; k += 2)
      {
        cairo_move_to(cr, fx, fy - stammH + h * 0.02);
        cairo_line_to(cr, fx + k * b * 0.26, fy - stammH - h * 0.07);
      }
      cairo_stroke(cr);
      // Fourteen flattened balls scattered over a strip 0.8 b wide and 0.06 h deep make the flat
      // crown; part of an olive tone is mixed in to set it apart from the other trees.
      for (int i = 0; i < 14; ++i)
      {
        const double w = (hash01(saat, i, 0) - 0.5) * b * 0.8;
        const double y = fy - stammH - h * 0.08 + (hash01(saat, i, 1) - 0.5) * h * 0.06;
        cairo_save(cr);
        cairo_translate(cr, fx + w, y);
        cairo_scale(cr, 1.0, 0.55);
        kugel(cr, 0, 0, b * (0.1 + 0.05 * hash01(saat, i, 2)), blatt.mische(rgb(120, 130, 40), 0.3));
        cairo_restore(cr);
      }
      return;
    }
    // The radius is limited by the width and by the height, so that the crown keeps its round
    // shape in narrow and in low pictures.
    const double kx = fx, ky = fy - stammH - h * 0.2, kr = std::min(b * 0.4, h * 0.28);
    // Many small leaf clusters, the upper ones first so the lower ones lie in front.
    struct SBallen
    {
      double x, y, r;
    };
    std::vector<SBallen> ballen;
    for (int i = 0; i < 30; ++i)
    {
      // The square root spreads the clusters evenly over the disc. A plain random distance would
      // crowd them in the middle.
      const double w = hash01(saat, i, 0) * 2 * kPi, d = std::sqrt(hash01(saat, i, 1)) * kr * 0.68;
      ballen.push_back({kx + std::cos(w) * d, ky + std::sin(w) * d * 0.85, kr * (0.26 + 0.12 * hash01(saat, i, 2))});
    }
    // A stable sort keeps clusters of equal height in the order they were made, whatever the
    // library's algorithm, so the bytes of the picture stay the same.
    std::stable_sort(ballen.begin(), ballen.end(), [](const SBallen & a, const SBallen & c) { return a.y < c.y; });
    // One dark ball behind the clusters closes the gaps between them and reads as the shaded
    // inside of the crown.
    kugel(cr, kx, ky, kr * 0.75, blatt.mal(0.6));
    // Brightness depends on the height within the crown: 1.15 at its top, 0.8 at its bottom, and
    // 0.1 more on the left half, where the light comes from.
    for (const SBallen & k : ballen)
      kugel(cr, k.x, k.y, k.r, blatt.mal(0.8 + 0.35 * (1.0 - (k.y - ky + kr) / (2 * kr)) + 0.1 * (k.x < kx ? 1 : 0)));
  }
  else if (typ == "palme")
  {
    // A trunk bending to one side with rings, a crown of drooping fronds, a few coconuts.
    const double neig = (hash01(saat, 0, 9) - 0.5) * b * 0.4;
    const double tx = fx + neig, ty = fy - h * 0.62;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int ringe = 9;
    for (int i = 0; i < ringe; ++i)
    {
      const double t0 = static_cast<double>(i) / ringe, t1 = (i + 1.0) / ringe;
      // The sideways shift grows with the square of t, so the trunk leaves the ground upright and
      // reaches tx at t = 1. Nine short pieces in two alternating browns follow this curve and
      // form the rings.
      auto px = [&](double t) { return fx + neig * t * t; };
      auto py = [&](double t) { return fy + (ty - fy) * t; };
      quelle(cr, (i % 2 ? rgb(150, 116, 74) : rgb(122, 92, 58)));
      cairo_set_line_width(cr, b * (0.075 - 0.03 * t0));
      cairo_move_to(cr, px(t0), py(t0));
      cairo_line_to(cr, px(t1), py(t1));
      cairo_stroke(cr);
    }
    // Fronds: tapered leaves with a serrated edge along a drooping curve, the back ones darker.
    const int wedel = 9;
    std::vector<int> reihenfolge(wedel);
    for (int i = 0; i < wedel; ++i)
      reihenfolge[i] = i;
    // Spreads the fronds evenly round the circle; the random part is at most 0.35 of a step, so
    // they keep their order and no large gap opens.
    auto winkel = [&](int i) { return (i + 0.35 * hash01(saat, i, 4)) / wedel * 2 * kPi; };
    // Angles grow clockwise on the screen, so a negative sine points up the picture, to the back
    // of the crown. Those fronds come first and the ones hanging towards the viewer lie over them.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int c) { return std::sin(winkel(a)) < std::sin(winkel(c)); });
    for (int i : reihenfolge)
    {
      const double w = winkel(i);
      // The more the trunk leans, the shorter the fronds, because the crown has moved towards one
      // side of the picture and the tips should stay inside it.
      const double laenge = std::min(b * 0.5 - std::abs(neig) - 1, h * 0.4) * (0.85 + 0.15 * hash01(saat, i, 5));
      const double ex = tx + std::cos(w) * laenge, ey = ty + std::sin(w) * laenge * 0.35 + laenge * 0.45;
      const double cx = tx + std::cos(w) * laenge * 0.55, cy = ty - laenge * 0.3 + std::sin(w) * laenge * 0.15;
      const double breiteMax = laenge * 0.2;
      // A point on the quadratic curve that leaves the crown at t = 0, is pulled towards (cx, cy)
      // and ends at the tip at t = 1.
      auto punkt = [&](double t) {
        return SPunkt{(1 - t) * (1 - t) * tx + 2 * t * (1 - t) * cx + t * t * ex, (1 - t) * (1 - t) * ty + 2 * t * (1 - t) * cy + t * t * ey};
      };
      const int n = 22;
      std::vector<SPunkt> links, rechts;
      for (int k = 0; k <= n; ++k)
      {
        const double t = static_cast<double>(k) / n;
        // The direction of the curve is taken from two points 0.01 before and after t, held to its
        // ends. It gives the vector at right angles along which the leaf gets its width.
        const SPunkt q = punkt(t), q2 = punkt(std::min(1.0, t + 0.01)), q1 = punkt(std::max(0.0, t - 0.01));
        double dx = q2.x - q1.x, dy = q2.y - q1.y;
        // The lower limit avoids a division by zero when both points coincide, as on a frond
        // without length.
        const double l = std::max(1e-9, std::hypot(dx, dy));
        dx /= l, dy /= l;
        // Every second step has 45 % of the width, which makes the serrated edge. The sine narrows
        // both ends; the factor 1.1 lets the last tenth or so run out as a bare tip.
        const double breit = breiteMax * std::sin(kPi * std::min(1.0, t * 1.1)) * (k % 2 ? 1.0 : 0.45);
        links.push_back({q.x - dy * breit, q.y + dx * breit});
        rechts.push_back({q.x + dy * breit, q.y - dx * breit});
      }
      cairo_new_path(cr);
      cairo_move_to(cr, tx, ty);
      for (const SPunkt & q : links)
        cairo_line_to(cr, q.x, q.y);
      // The second edge is followed backwards, from the tip to the crown, so that the outline goes
      // once round the leaf.
      for (auto it = rechts.rbegin(); it != rechts.rend(); ++it)
        cairo_line_to(cr, it->x, it->y);
      cairo_close_path(cr);
      const SFarbe f = blatt.mal(std::sin(w) < 0 ? 0.75 : 1.05);
      cairo_pattern_t * p = cairo_pattern_create_linear(tx, ty, ex, ey);
      cairo_pattern_add_color_stop_rgb(p, 0, f.r * 0.7, f.g * 0.7, f.b * 0.7);
      cairo_pattern_add_color_stop_rgb(p, 0.5, f.r, f.g, f.b);
      cairo_pattern_add_color_stop_rgb(p, 1, std::min(1.0, f.r * 1.25), std::min(1.0, f.g * 1.2), f.b);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      quelle(cr, f.mal(0.55));
      cairo_set_line_width(cr, std::max(0.6, b * 0.012));
      cairo_move_to(cr, tx, ty);
      cairo_curve_to(cr, cx, cy, cx, cy, ex, ey);
      cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i)
      kugel(cr, tx + (i - 1) * b * 0.04, ty + b * 0.03, b * 0.035, rgb(110, 76, 36));
  }
  else if (typ == "kaktus")
  {
    const SFarbe gruen = rgb(80, 140, 70);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto arm = [&](double x0, double y0, double x1, double y1, double w) {
      cairo_pattern_t * p = cairo_pattern_create_linear(x0 - w, 0, x0 + w, 0);
      cairo_pattern_add_color_stop_rgb(p, 0, gruen.r * 1.3, gruen.g * 1.2, gruen.b * 1.2);
      cairo_pattern_add_color_stop_rgb(p, 1, gruen.r * 0.6, gruen.g * 0.6, gruen.b * 0.6);
      cairo_set_source(cr, p);
      cairo_set_line_width(cr, w);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      cairo_stroke(cr);
      cairo_pattern_destroy(p);
    };
    arm(fx, fy, fx, fy - h * 0.75, b * 0.2);
    // Each side arm consists of two lines: an upright one and a short horizontal one that joins it
    // to the trunk. Round line ends hide the joint.
    arm(fx - b * 0.22, fy - h * 0.35, fx - b * 0.22, fy - h * 0.55, b * 0.12);
    arm(fx - b * 0.1, fy - h * 0.35, fx - b * 0.22, fy - h * 0.35, b * 0.12);
    arm(fx + b * 0.22, fy - h * 0.45, fx + b * 0.22, fy - h * 0.62, b * 0.12);
    arm(fx + b * 0.1, fy - h * 0.45, fx + b * 0.22, fy - h * 0.45, b * 0.12);
  }
  else if (typ == "baobab")
  {
    // A bottle-shaped trunk, thick and grey-brown, with short bare branches and a few leaf tufts.
    const double stammB = b * 0.34, stammH = h * 0.58, oben = fy - stammH;
    cairo_pattern_t * p = cairo_pattern_create_linear(fx - stammB * 0.6, 0, fx + stammB * 0.6, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.68, 0.58, 0.48);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.38, 0.31, 0.25);
    cairo_set_source(cr, p);
    cairo_move_to(cr, fx - stammB * 0.5, fy);
    cairo_curve_to(cr, fx - stammB * 0.64, fy - stammH * 0.5, fx - stammB * 0.3, oben + stammH * 0.12, fx - stammB * 0.26, oben);
    cairo_line_to(cr, fx + stammB * 0.26, oben);
    cairo_curve_to(cr, fx + stammB * 0.3, oben + stammH * 0.12, fx + stammB * 0.64, fy - stammH * 0.5, fx + stammB * 0.5, fy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int aeste = 7;
    std::vector<SPunkt> enden;
    for (int i = 0; i < aeste; ++i)
    {
      // y points down on the screen, so angles between pi and 2 pi rise. The branches fan out from
      // 1.12 pi on the left to about 1.83 pi on the right.
      const double w = kPi * (1.12 + 0.76 * (i + 0.5 * hash01(saat, i, 3)) / aeste);
      const double l = b * (0.2 + 0.12 * hash01(saat, i, 4));
      const double x0 = fx + (i - aeste / 2.0) * stammB * 0.07, y0 = oben + 2;
      // The ends are held inside the picture, because a leaf tuft may be drawn around each of
      // them.
      const SPunkt ende{std::clamp(x0 + std::cos(w) * l, b * 0.08, b * 0.92), std::max(h * 0.08, y0 + std::sin(w) * l * 0.8)};
      quelle(cr, rgb(112, 92, 74));
      cairo_set_line_width(cr, b * 0.045);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, ende.x, ende.y);
      cairo_stroke(cr);
      enden.push_back(ende);
    }
    // About 70 % of the branch ends get a tuft; the seed decides which.
    for (std::size_t i = 0; i < enden.size(); ++i)
      if (hash01(saat, static_cast<int>(i), 5) < 0.7)
        kugel(cr, enden[i].x, enden[i].y, b * (0.05 + 0.03 * hash01(saat, static_cast<int>(i), 6)), blatt);
  }
  else if (typ == "trockenbusch")
  {
    // Thin bare twigs fanning out from the ground, with a few dry leaves on them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::vector<SPunkt> blaetter;
    for (int i = 0; i < 18; ++i)
    {
      // Leaving out the first and last 12 % of the half circle keeps the twigs from lying flat on
      // the ground.
      const double w = kPi * (0.12 + 0.76 * hash01(saat, i, 0));
      const double l = 0.55 + 0.45 * hash01(saat, i, 1);
      const double x0 = fx + (hash01(saat, i, 2) - 0.5) * b * 0.12;
      const double ex = x0 + std::cos(w) * l * b * 0.42, ey = fy - std::sin(w) * l * h * 0.78;
      quelle(cr, rgb(126, 92, 58).mal(0.75 + 0.45 * hash01(saat, i, 3)));
      cairo_set_line_width(cr, std::max(0.8, b * 0.028));
      cairo_move_to(cr, x0, fy);
      cairo_curve_to(cr, x0, fy - (fy - ey) * 0.4, ex - (ex - x0) * 0.3, ey, ex, ey);
      cairo_stroke(cr);
      // Each twig offers two places for a leaf, its tip and a point near its middle. The loop
      // further down fills about 60 % of them, after all twigs are drawn, so leaves lie on top.
      blaetter.push_back({ex, ey});
      blaetter.push_back({(x0 + ex) * 0.5, (fy + ey) * 0.5 - h * 0.05});
    }
    for (std::size_t i = 0; i < blaetter.size(); ++i)
      if (hash01(saat, static_cast<int>(i), 8) < 0.6)
        kugel(cr, blaetter[i].x, blaetter[i].y, b * 0.045, blatt.mal(0.8 + 0.4 * hash01(saat, static_cast<int>(i), 9)));
  }
  else if (typ == "koralle")
  {
    // A branching coral: every branch forks twice more, the tips lighter.
    const SFarbe f = farbeAus(e, "farbe", rgb(232, 112, 84));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A branch still to be drawn: its start, the direction w, the length l, the line width d and
    // how many forks lie before it.
    struct SAst
    {
      double x, y, w, l, d;
      int tiefe;
    };
    std::vector<SAst> aeste;
    // Two or three stems, since the random value stays below 1. They stand evenly around the foot
    // and lean apart.
    const int staemme = 2 + static_cast<int>(hash01(saat, 0, 1) * 2);
    for (int i = 0; i < staemme; ++i)
      aeste.push_back({fx + (i - (staemme - 1) / 2.0) * b * 0.1, fy, -kPi / 2 + (i - (staemme - 1) / 2.0) * 0.45,
                       h * 0.3, b * 0.1, 0});
    int n = 0;
    // A stack takes the place of recursion. Each branch at depth 0 to 2 pushes two more, so one
    // stem grows into 1 + 2 + 4 + 8 = 15 branches, and the last 8 end in a light tip.
    while (!aeste.empty())
    {
      const SAst a = aeste.back();
      aeste.pop_back();
      // Counting the branches gives each fork its own random angles and lengths.
      ++n;
      // The sideways reach follows the proportions of the picture, so a wide picture gets a wide
      // coral. Both coordinates are held inside it; limiting ey by the line width leaves room for
      // the round end.
      const double ex = std::clamp(a.x + std::cos(a.w) * a.l * (b / h) * 1.3, b * 0.1, b * 0.9);
      const double ey = std::max(h * 0.06 + a.d, a.y + std::sin(a.w) * a.l);
      quelle(cr, f.mal(0.65 + 0.15 * a.tiefe));
      cairo_set_line_width(cr, a.d);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, ex, ey);
      cairo_stroke(cr);
      if (a.tiefe < 3)
        for (int k = -1; k <= 1; k += 2)
          aeste.push_back({ex, ey, a.w + k * (0.3 + 0.35 * hash01(saat, n, k + 2)), a.l * (0.62 + 0.15 * hash01(saat, n, 7)),
                           a.d * 0.72, a.tiefe + 1});
      else
        kugel(cr, ex, ey, a.d * 0.7, f.mal(1.2));
    }
  }
  else if (typ == "faecher")
  {
    // A sea fan: a flat net spread on a short stem, its ribs darker than the web between them.
    const SFarbe f = farbeAus(e, "farbe", rgb(156, 72, 168));
    const double sx = fx, sy = fy - h * 0.1, r = std::min(b * 0.46, h * 0.8);
    cairo_move_to(cr, sx, sy);
    // Angles grow clockwise, so the arc from 1.08 pi to 1.92 pi passes over the top. Closing the
    // path runs both sides down to the stem.
    cairo_arc(cr, sx, sy, r, kPi * 1.08, kPi * 1.92);
    cairo_close_path(cr);
    quelle(cr, f.alpha(0.8));
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(0.8, b * 0.02));
    quelle(cr, f.mal(0.6));
    for (int i = 0; i <= 9; ++i)
    {
      const double w = kPi * (1.1 + 0.8 * i / 9.0);
      cairo_move_to(cr, sx, sy);
      cairo_line_to(cr, sx + std::cos(w) * r, sy + std::sin(w) * r);
    }
    // Each arc ends with a new sub-path; otherwise Cairo would draw a straight line from its end
    // to the start of the next.
    for (int k = 1; k <= 3; ++k)
      cairo_arc(cr, sx, sy, r * k / 3.5, kPi * 1.1, kPi * 1.9), cairo_new_sub_path(cr);
    cairo_stroke(cr);
    quelle(cr, f.mal(0.5));
    cairo_set_line_width(cr, b * 0.06);
    cairo_move_to(cr, sx, fy);
    cairo_line_to(cr, sx, sy);
    cairo_stroke(cr);
  }
  else if (typ == "schwamm")
  {
    // Tube sponges: upright rounded tubes of different heights, each with its dark mouth.
    const SFarbe f = farbeAus(e, "farbe", rgb(222, 170, 62));
    // Three or four tubes, placed evenly around the foot and each moved a little at random.
    const int rohre = 3 + static_cast<int>(hash01(saat, 0, 2) * 2);
    for (int i = 0; i < rohre; ++i)
    {
      const double x = fx + (i - (rohre - 1) / 2.0) * b * 0.17 + (hash01(saat, i, 0) - 0.5) * b * 0.05;
      const double hoehe = h * (0.4 + 0.45 * hash01(saat, i, 1)), r = b * 0.08;
      cairo_pattern_t * p = cairo_pattern_create_linear(x - r, 0, x + r, 0);
      const SFarbe l = f.mal(1.2), d = f.mal(0.6);
      cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
      cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
      cairo_set_source(cr, p);
      cairo_rectangle(cr, x - r, fy - hoehe, 2 * r, hoehe);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_save(cr);
      cairo_translate(cr, x, fy - hoehe);
      cairo_scale(cr, r, r * 0.45);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      quelle(cr, f.mal(0.35));
      cairo_fill(cr);
    }
  }
  else if (typ == "hirnkoralle")
  {
    // A brain coral: a low dome with winding grooves.
    const SFarbe f = farbeAus(e, "farbe", rgb(200, 180, 110));
    const double r = std::min(b * 0.42, h * 0.7);
    cairo_save(cr);
    cairo_translate(cr, fx, fy - r * 0.1);
    cairo_scale(cr, 1.0, 0.8);
    kugel(cr, 0, -r * 0.35, r, f);
    cairo_restore(cr);
    quelle(cr, f.mal(0.55));
    cairo_set_line_width(cr, std::max(0.7, b * 0.018));
    for (int k = 0; k < 5; ++k)
    {
      // halb is half the width of the dome at the height of this groove, taken from the equation
      // of a circle. The maximum keeps the root defined where a groove would lie above the dome;
      // it then shrinks to nothing.
      const double y = fy - r * (0.25 + 0.2 * k), halb = std::sqrt(std::max(0.0, 1 - std::pow((fy - y - r * 0.38) / (r * 0.8), 2))) * r * 0.85;
      for (int j = 0; j <= 16; ++j)
      {
        const double x = fx - halb + 2 * halb * j / 16.0;
        const double yy = y + std::sin(j * 1.3 + k + hash01(saat, k, 0) * 3) * r * 0.05;
        j == 0 ? cairo_move_to(cr, x, yy) : cairo_line_to(cr, x, yy);
      }
      cairo_stroke(cr);
    }
  }
  else if (typ == "seetang")
  {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const SFarbe tang = farbeAus(e, "farbe", rgb(60, 130, 90));
    for (int i = 0; i < 6; ++i)
    {
      const double x0 = fx + (hash01(saat, i, 0) - 0.5) * b * 0.5;
      const double hoehe = h * (0.5 + 0.4 * hash01(saat, i, 1));
      quelle(cr, tang.mal(0.7 + 0.5 * hash01(saat, i, 2)));
      cairo_set_line_width(cr, b * 0.06);
      cairo_move_to(cr, x0, fy);
      // The two control points lie on opposite sides of the stalk, which bends it into an S.
      cairo_curve_to(cr, x0 + b * 0.2, fy - hoehe * 0.3, x0 - b * 0.2, fy - hoehe * 0.7, x0 + b * 0.05, fy - hoehe);
      cairo_stroke(cr);
    }
  }
  else // busch
  {
    // This branch also catches every typ not named above, without a message. The clusters are
    // spread over the upper half circle around a point 0.22 h above the foot.
    for (int i = 0; i < 12; ++i)
    {
      const double w = hash01(saat, i, 0) * kPi, d = hash01(saat, i, 1) * b * 0.25;
      kugel(cr, fx + std::cos(w) * d * 1.3, fy - h * 0.22 - std::sin(w) * d, b * (0.16 + 0.06 * hash01(saat, i, 2)),
            blatt.mal(0.85 + 0.3 * hash01(saat, i, 3)));
    }
    // Blossoms come last so that they lie on the leaves. No value other than ja switches them on.
    if (e.text("blueten") == "ja")
      for (int i = 0; i < 10; ++i)
        kugel(cr, fx + (hash01(saat, i, 7) - 0.5) * b * 0.7, fy - h * (0.15 + 0.4 * hash01(saat, i, 8)), b * 0.03,
              farbeAus(e, "bluete", rgb(236, 90, 120)));
  }
}

// ---------------------------------------------------------------------------------------------------
// Buildings: shaded isometric volumes over the field extent, the setting's palette, a roof, windows.
struct SPalette
{
  // In the plain house sockel colours the plot and rahmen the window frames, and a darkened rahmen
  // serves for the door.
  SFarbe wand, dach, fenster, sockel, rahmen;
};

// A name other than safari and tiefsee, even a misspelt one, gets the beach colours. The seed
// picks one of three walls, and for the beach one of three roofs as well, so houses differ but
// each keeps its look from run to run.
SPalette palette(const std::string & name, std::uint32_t saat)
{
  const double w = hash01(saat, 5, 5);
  if (name == "safari")
  {
    const SFarbe waende[] = {rgb(206, 160, 104), rgb(190, 126, 80), rgb(222, 190, 140)};
    return {waende[static_cast<int>(w * 3)], rgb(200, 170, 90), rgb(60, 46, 30), rgb(120, 84, 50), rgb(96, 64, 36)};
  }
  if (name == "tiefsee")
  {
    const SFarbe waende[] = {rgb(96, 140, 164), rgb(120, 150, 170), rgb(80, 120, 140)};
    return {waende[static_cast<int>(w * 3)], rgb(150, 220, 235), rgb(250, 230, 140), rgb(60, 80, 96), rgb(200, 210, 215)};
  }
  const SFarbe waende[] = {rgb(244, 238, 226), rgb(250, 226, 196), rgb(220, 236, 240)};
  const SFarbe daecher[] = {rgb(200, 96, 60), rgb(60, 120, 180), rgb(220, 150, 60)};
  return {waende[static_cast<int>(w * 3)], daecher[static_cast<int>(hash01(saat, 6, 6) * 3)], rgb(90, 150, 190),
          rgb(190, 180, 160), rgb(255, 255, 255)};
}

// Uses up the current path. The fill keeps it for the outline, a darker and slightly transparent
// shade of the same colour, which separates neighbouring faces that are alike.
void flaecheMitKante(cairo_t * cr, const SFarbe & f)
{
  quelle(cr, f);
  cairo_fill_preserve(cr);
  quelle(cr, f.mal(0.55).alpha(0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Declared here because jeep needs it; the definition stands with the vehicles.
void prisma(cairo_t * cr, double mx, double my, double skala, double w, const std::vector<SPunkt> & grund, double z0,
            double z1, const SFarbe & seite, const SFarbe & oben);

// ---------------------------------------------------------------------------------------------------
// Building motifs: each type drawn as what it is, from a small kit of isometric solids. Ground
// coordinates run over the plot in fields: x from the top corner down to the right, y from the top
// corner down to the left; heights z are in field diamond heights (about one storey).
struct SIso
{
  cairo_t * cr;
  double ox, oy; // screen position of the plot's top corner
  double fw, fh; // one field's width and diamond height in pixels
  // With fw = 100 and fh = 50 the ground point (1, 0) lies 50 pixels to the right of the plot's
  // top corner and 25 below it. Raising it to z = 1 moves it up by 50.
  SPunkt p(double x, double y, double z = 0) const { return {ox + (x - y) * fw / 2, oy + (x + y) * fh / 2 - z * fh}; }
  // On a ground circle x - y reaches at most r times the root of 2, and half of fw is the pixel
  // measure of one unit. For r = 1 and fw = 100 the ellipse is thus about 70.7 pixels wide to each
  // side.
  double rx(double r) const { return r * fw / std::sqrt(2.0); } // a ground circle's screen radii
  double ry(double r) const { return r * fh / std::sqrt(2.0); }
};

// Discards any earlier path first, unlike vieleck, so a forgotten remainder cannot join in.
void pfad(cairo_t * cr, const std::vector<SPunkt> & p)
{
  cairo_new_path(cr);
  for (std::size_t k = 0; k < p.size(); ++k)
    k == 0 ? cairo_move_to(cr, p[k].x, p[k].y) : cairo_line_to(cr, p[k].x, p[k].y);
  cairo_close_path(cr);
}

// A flat quadrilateral at height z over the ground rectangle.
void platte(const SIso & i, double x0, double y0, double x1, double y1, double z, const SFarbe & f, bool kante = true)
{
  // The corners run once round the rectangle: top, right, bottom and left on the screen. Without
  // kante the face has no dark outline, which suits ground markings and panes of glass.
  pfad(i.cr, {i.p(x0, y0, z), i.p(x1, y0, z), i.p(x1, y1, z), i.p(x0, y1, z)});
  if (kante)
    flaecheMitKante(i.cr, f);
  else
  {
    quelle(i.cr, f);
    cairo_fill(i.cr);
  }
}

// Upright rectangles on the plane x = const (facing the lower right: doors, hatches, gates on a
// box's lit face) and on the plane y = const (facing the lower left), from a to b along the plane.
void wandX(const SIso & i, double x, double ya, double yb, double z0, double z1, const SFarbe & f)
{
  pfad(i.cr, {i.p(x, ya, z0), i.p(x, yb, z0), i.p(x, yb, z1), i.p(x, ya, z1)});
  flaecheMitKante(i.cr, f);
}
void wandY(const SIso & i, double y, double xa, double xb, double z0, double z1, const SFarbe & f)
{
  pfad(i.cr, {i.p(xa, y, z0), i.p(xb, y, z0), i.p(xb, y, z1), i.p(xa, y, z1)});
  flaecheMitKante(i.cr, f);
}

// A box: the face towards the lower left in shade, the one towards the lower right in light, the top.
void quader(const SIso & i, double x0, double y0, double x1, double y1, double z0, double z1, const SFarbe & wand,
            const SFarbe & oben)
{
  // The two hidden walls are not drawn, so x1 and y1 have to be the larger values. Nothing sorts
  // solids by depth: a motif paints from the back of its plot to the front, and whatever comes
  // later covers what came before.
  wandY(i, y1, x0, x1, z0, z1, wand.mal(0.74));
  wandX(i, x1, y1, y0, z0, z1, wand.mal(0.96));
  platte(i, x0, y0, x1, y1, z1, oben);
}
// Without a colour of its own the top is a little brighter than the walls, as if lit from above.
void quader(const SIso & i, double x0, double y0, double x1, double y1, double z0, double z1, const SFarbe & wand)
{
  quader(i, x0, y0, x1, y1, z0, z1, wand, wand.mal(1.08));
}

// Rows of windows on the two visible faces of a box, one row per storey.
void fenster(const SIso & i, double x0, double y0, double x1, double y1, double z0, double z1, int reihen,
             const SFarbe & glas, const SFarbe & rahmen, double abstand = 0.3, bool balkon = false)
{
  // The height between z0 and z1 is divided evenly among the rows, so reihen must be at least 1
  // and should match the storeys the box is meant to have.
  const double hs = (z1 - z0) / reihen;
  // Draws all rows of one face: with aufX the one at x = x1, otherwise the one at y = y1. The
  // coordinate along the wall is y or x accordingly.
  auto reihe = [&](bool aufX) {
    const double a0 = aufX ? y0 : x0, a1 = aufX ? y1 : x1;
    // As many windows as fit at the given spacing, but at least one: a wall 1.1 fields long at 0.3
    // gets three.
    const int n = std::max(1, static_cast<int>((a1 - a0) / abstand));
    // The face at y1 lies in shade, as in quader, so its glass is darker too.
    const double licht = aufX ? 1.0 : 0.78;
    for (int s = 0; s < reihen; ++s)
    {
      // A window takes the band from 28 % to 78 % of its storey's height.
      const double za = z0 + hs * s + hs * 0.28, zb = za + hs * 0.5;
      for (int k = 0; k < n; ++k)
      {
        // Each window fills the middle half of its share of the wall, which leaves equal gaps and
        // a half gap at both corners.
        const double t0 = a0 + (a1 - a0) * (k + 0.25) / n, t1 = a0 + (a1 - a0) * (k + 0.75) / n;
        auto q = [&](double t, double z) { return aufX ? i.p(x1, t, z) : i.p(t, y1, z); };
        pfad(i.cr, {q(t0, za), q(t1, za), q(t1, zb), q(t0, zb)});
        cairo_pattern_t * g = cairo_pattern_create_linear(0, q(t0, zb).y, 0, q(t0, za).y);
        const SFarbe o = glas.mal(licht * 1.35), u = glas.mal(licht * 0.75);
        cairo_pattern_add_color_stop_rgb(g, 0, o.r, o.g, o.b);
        cairo_pattern_add_color_stop_rgb(g, 1, u.r, u.g, u.b);
        cairo_set_source(i.cr, g);
        cairo_fill_preserve(i.cr);
        cairo_pattern_destroy(g);
        quelle(i.cr, rahmen.alpha(0.9));
        // Line widths follow the size of a field, so a small icon and a large building picture
        // look alike; the lower limit keeps thin lines visible.
        cairo_set_line_width(i.cr, std::max(0.6, i.fw / 180));
        cairo_stroke(i.cr);
      }
      // The ground floor has no balcony. The rail stands 0.04 fields in front of the wall and a
      // little above the floor of its storey.
      if (balkon && s > 0)
      {
        const double zb0 = z0 + hs * s + 0.02;
        quelle(i.cr, rahmen);
        cairo_set_line_width(i.cr, std::max(1.0, i.fw / 70));
        auto q = [&](double t, double z) { return aufX ? i.p(x1 + 0.04, t, z) : i.p(t, y1 + 0.04, z); };
        const SPunkt a = q(a0, zb0), b = q(a1, zb0);
        cairo_move_to(i.cr, a.x, a.y);
        cairo_line_to(i.cr, b.x, b.y);
        cairo_stroke(i.cr);
      }
    }
  };
  reihe(false);
  reihe(true);
}

// A door on the lit face of a box.
void tuer(const SIso & i, double x, double y, double breite, double hoehe, const SFarbe & f)
{
  wandX(i, x, y - breite / 2, y + breite / 2, 0, hoehe, f);
}

// Adds an elliptic arc to the current path and joins it to the current point if there is one.
// Angles grow clockwise, so 0 to pi is the lower half, the one nearer to the viewer. The matrix is
// restored before anyone paints, which keeps the width of a later stroke even; neither radius may
// be 0.
void ellipsenpfad(cairo_t * cr, double x, double y, double rx, double ry, double von, double bis)
{
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, von, bis);
  cairo_restore(cr);
}

// Lit from the right like the boxes: a horizontal gradient across a round solid.
void rundLicht(cairo_t * cr, double x0, double x1, const SFarbe & f, double a = 1)
{
  // Fills and outlines the current path and uses it up. x0 and x1 should be the left and right
  // limits of the shape: the darkest tone lies at x0 and the brightest at 65 % of the way to x1.
  cairo_pattern_t * g = cairo_pattern_create_linear(x0, 0, x1, 0);
  const SFarbe s = f.mal(0.62), m = f.mal(1.08), r = f.mal(0.9);
  cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, f.a * a);
  cairo_pattern_add_color_stop_rgba(g, 0.65, m.r, m.g, m.b, f.a * a);
  cairo_pattern_add_color_stop_rgba(g, 1, r.r, r.g, r.b, f.a * a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  quelle(cr, f.mal(0.5).alpha(0.5 * a));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void zylinder(const SIso & i, double cx, double cy, double r, double z0, double z1, const SFarbe & f, const SFarbe & oben)
{
  // The outline goes down the right side, along the near half of the base and up the left side.
  // The lid is drawn afterwards and covers the straight upper edge.
  const SPunkt u = i.p(cx, cy, z0), o = i.p(cx, cy, z1);
  const double rx = i.rx(r), ry = i.ry(r);
  cairo_new_path(i.cr);
  cairo_move_to(i.cr, u.x + rx, o.y);
  cairo_line_to(i.cr, u.x + rx, u.y);
  ellipsenpfad(i.cr, u.x, u.y, rx, ry, 0, kPi);
  cairo_line_to(i.cr, u.x - rx, o.y);
  cairo_close_path(i.cr);
  rundLicht(i.cr, u.x - rx, u.x + rx, f);
  cairo_new_path(i.cr);
  ellipsenpfad(i.cr, o.x, o.y, rx, ry, 0, 2 * kPi);
  flaecheMitKante(i.cr, oben);
}
void zylinder(const SIso & i, double cx, double cy, double r, double z0, double z1, const SFarbe & f)
{
  zylinder(i, cx, cy, r, z0, z1, f, f.mal(1.1));
}

// A cone or a conical roof from the ground circle at z0 up to the tip at z1.
void kegel(const SIso & i, double cx, double cy, double r, double z0, double z1, const SFarbe & f, bool stroh = false)
{
  // The outline runs from the tip to the right end of the base ellipse, along its near half and
  // back. The far half of the base would be hidden and is left out.
  const SPunkt u = i.p(cx, cy, z0), o = i.p(cx, cy, z1);
  const double rx = i.rx(r), ry = i.ry(r);
  cairo_new_path(i.cr);
  cairo_move_to(i.cr, o.x, o.y);
  cairo_line_to(i.cr, u.x + rx, u.y);
  ellipsenpfad(i.cr, u.x, u.y, rx, ry, 0, kPi);
  cairo_close_path(i.cr);
  rundLicht(i.cr, u.x - rx, u.x + rx, f);
  if (stroh)
  {
    quelle(i.cr, f.mal(0.55).alpha(0.55));
    cairo_set_line_width(i.cr, 0.7);
    // Eleven straws fan out from the tip to points spread along the near half of the rim.
    for (int k = 1; k < 12; ++k)
    {
      const double w = kPi * k / 12;
      cairo_move_to(i.cr, o.x, o.y);
      cairo_line_to(i.cr, u.x + rx * std::cos(w), u.y + ry * std::sin(w));
    }
    cairo_stroke(i.cr);
  }
}

// A half ball on the ground circle; glass lets what stands inside show through.
void kuppel(const SIso & i, double cx, double cy, double r, double z0, const SFarbe & f, bool glas)
{
  // The upper outline is half a circle of radius rx, the lower one the near half of the base
  // ellipse. The dome's height in pixels is therefore rx and does not depend on fh.
  const SPunkt u = i.p(cx, cy, z0);
  const double rx = i.rx(r), ry = i.ry(r);
  cairo_new_path(i.cr);
  ellipsenpfad(i.cr, u.x, u.y, rx, rx, kPi, 2 * kPi);
  ellipsenpfad(i.cr, u.x, u.y, rx, ry, 0, kPi);
  cairo_close_path(i.cr);
  cairo_pattern_t * g = cairo_pattern_create_radial(u.x + rx * 0.3, u.y - rx * 0.55, rx * 0.05, u.x, u.y - rx * 0.2, rx * 1.1);
  const double a = glas ? 0.45 : 1.0;
  const SFarbe d = f.mal(0.55);
  // Glass is more opaque at the highlight and at the rim than in between, where things drawn
  // earlier show through. Whatever stands under a dome must therefore be drawn before it.
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, glas ? 0.8 : 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.35, f.r, f.g, f.b, a);
  cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, glas ? 0.7 : 1.0);
  cairo_set_source(i.cr, g);
  cairo_fill(i.cr);
  cairo_pattern_destroy(g);
  if (glas)
  {
    // The frame of the glass: meridians and rings.
    quelle(i.cr, rgb(230, 245, 250).alpha(0.65));
    cairo_set_line_width(i.cr, std::max(0.7, i.fw / 150));
    for (double k : {-0.7, -0.3, 0.1, 0.5, 0.85})
    {
      cairo_new_path(i.cr);
      // A meridian is a quarter of an ellipse that is rx high and |k| times rx wide, on the left
      // for a negative k and on the right for a positive one.
      ellipsenpfad(i.cr, u.x, u.y, rx * std::abs(k), rx, k < 0 ? kPi : 1.5 * kPi, k < 0 ? 1.5 * kPi : 2 * kPi);
      cairo_stroke(i.cr);
    }
    for (double h : {0.35, 0.7})
    {
      // On a half ball of radius 1 the ring at height h has the radius root of 1 - h * h: at 0.7
      // it still has about 0.71 of the base's width.
      const double rr = rx * std::sqrt(1 - h * h);
      cairo_new_path(i.cr);
      ellipsenpfad(i.cr, u.x, u.y - rx * h, rr, rr * ry / rx, 0, kPi);
      cairo_stroke(i.cr);
    }
  }
  cairo_new_path(i.cr);
  ellipsenpfad(i.cr, u.x, u.y, rx, ry, 0, kPi);
  quelle(i.cr, f.mal(0.45));
  cairo_set_line_width(i.cr, std::max(1.0, i.fw / 90));
  cairo_stroke(i.cr);
}

// A pyramid (hip) roof over a rectangle; stroh draws thatch lines.
void pyramide(const SIso & i, double x0, double y0, double x1, double y1, double z, double h, const SFarbe & f,
              bool stroh = false, double ueber = 0.08)
{
  // The eaves move outwards by ueber on all four sides; the apex stays over the middle of the
  // rectangle, at height z + h.
  x0 -= ueber, y0 -= ueber, x1 += ueber, y1 += ueber;
  const SPunkt s = i.p((x0 + x1) / 2, (y0 + y1) / 2, z + h);
  const SPunkt a = i.p(x0, y1, z), b = i.p(x1, y1, z), c = i.p(x1, y0, z);
  // Of the four slopes the two that face the viewer are drawn, the left one in shade.
  pfad(i.cr, {a, b, s});
  flaecheMitKante(i.cr, f.mal(0.76));
  pfad(i.cr, {b, c, s});
  flaecheMitKante(i.cr, f.mal(1.0));
  if (stroh)
  {
    quelle(i.cr, f.mal(0.5).alpha(0.5));
    cairo_set_line_width(i.cr, 0.7);
    for (int k = 1; k < 9; ++k)
      for (auto [p0, p1] : {std::pair{a, b}, std::pair{b, c}})
      {
        const double t = k / 9.0;
        cairo_move_to(i.cr, s.x, s.y);
        cairo_line_to(i.cr, p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t);
      }
    cairo_stroke(i.cr);
  }
}

// A gable roof with its ridge along x (entlangX) or along y.
void giebeldach(const SIso & i, double x0, double y0, double x1, double y1, double z, double h, const SFarbe & f,
                const SFarbe & giebel, bool entlangX)
{
  const double u = 0.06;
  if (entlangX)
  {
    const double ym = (y0 + y1) / 2;
    // The order matters: first the slope at the back, then the gable triangle, and last the front
    // slope, whose overhang covers the triangle's edge.
    pfad(i.cr, {i.p(x0 - u, y0 - u, z), i.p(x1 + u, y0 - u, z), i.p(x1 + u, ym, z + h), i.p(x0 - u, ym, z + h)});
    flaecheMitKante(i.cr, f.mal(1.05));
    pfad(i.cr, {i.p(x1, y0, z), i.p(x1, y1, z), i.p(x1, ym, z + h)});
    flaecheMitKante(i.cr, giebel.mal(0.96));
    pfad(i.cr, {i.p(x0 - u, y1 + u, z), i.p(x1 + u, y1 + u, z), i.p(x1 + u, ym, z + h), i.p(x0 - u, ym, z + h)});
    flaecheMitKante(i.cr, f.mal(0.78));
  }
  else
  {
    const double xm = (x0 + x1) / 2;
    // The same with the axes swapped: the ridge runs along y, the gable stands at y1 and the slope
    // towards x1 comes last.
    pfad(i.cr, {i.p(x0 - u, y0 - u, z), i.p(x0 - u, y1 + u, z), i.p(xm, y1 + u, z + h), i.p(xm, y0 - u, z + h)});
    flaecheMitKante(i.cr, f.mal(0.8));
    pfad(i.cr, {i.p(x0, y1, z), i.p(x1, y1, z), i.p(xm, y1, z + h)});
    flaecheMitKante(i.cr, giebel.mal(0.74));
    pfad(i.cr, {i.p(x1 + u, y0 - u, z), i.p(x1 + u, y1 + u, z), i.p(xm, y1 + u, z + h), i.p(xm, y0 - u, z + h)});
    flaecheMitKante(i.cr, f.mal(1.02));
  }
}

// A small house: walls, windows or a door, a gable roof.
void haus(const SIso & i, double x0, double y0, double x1, double y1, double hoehe, const SFarbe & wand, const SFarbe & dach,
          double dachH = 0.5)
{
  quader(i, x0, y0, x1, y1, 0, hoehe, wand);
  // The door is 0.22 fields wide at most and takes no more than 35 % of a short wall.
  tuer(i, x1 + 0.001, (y0 + y1) / 2, std::min(0.22, (y1 - y0) * 0.35), hoehe * 0.62, rgb(110, 74, 44));
  // The ridge follows the longer side of the ground plan; on a square one it runs along x.
  giebeldach(i, x0, y0, x1, y1, hoehe, dachH, dach, wand, (x1 - x0) >= (y1 - y0));
}

// Points are plot coordinates with a height. breite is the width in pixels on a field 150 pixels
// wide and scales with the field, down to a limit of 0.6 pixels.
void linie(const SIso & i, std::initializer_list<std::array<double, 3>> p, const SFarbe & f, double breite)
{
  cairo_new_path(i.cr);
  bool erst = true;
  for (const auto & q : p)
  {
    const SPunkt s = i.p(q[0], q[1], q[2]);
    erst ? cairo_move_to(i.cr, s.x, s.y) : cairo_line_to(i.cr, s.x, s.y);
    erst = false;
  }
  quelle(i.cr, f);
  cairo_set_line_width(i.cr, std::max(0.6, breite * i.fw / 150));
  cairo_set_line_cap(i.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(i.cr);
}

void pfosten(const SIso & i, double x, double y, double z0, double z1, const SFarbe & f, double breite = 2)
{
  linie(i, {{x, y, z0}, {x, y, z1}}, f, breite);
}

void sonnenschirm(const SIso & i, double x, double y, double r, double h, const SFarbe & f)
{
  schatten(i.cr, i.p(x, y).x, i.p(x, y).y, i.rx(r), i.ry(r), 0.25);
  pfosten(i, x, y, 0, h, rgb(240, 240, 235), 2);
  // The rim hangs 0.18 below h and the middle stands 0.02 above it, which gives the canopy its
  // slope.
  const SPunkt u = i.p(x, y, h - 0.18), o = i.p(x, y, h + 0.02);
  const double rx = i.rx(r), ry = i.ry(r);
  // Canopy in alternating stripes.
  for (int k = 0; k < 8; ++k)
  {
    const double w0 = 2 * kPi * k / 8, w1 = 2 * kPi * (k + 1) / 8;
    cairo_new_path(i.cr);
    cairo_move_to(i.cr, o.x, o.y);
    cairo_line_to(i.cr, u.x + rx * std::cos(w0), u.y + ry * std::sin(w0));
    cairo_line_to(i.cr, u.x + rx * std::cos(w1), u.y + ry * std::sin(w1));
    cairo_close_path(i.cr);
    // Wedges that point to the right of the picture are the brightest, at 1.05, and those on the
    // left the darkest, to match the light on the boxes.
    const double licht = 0.8 + 0.25 * std::cos((w0 + w1) / 2 - 0.3);
    quelle(i.cr, (k % 2 ? rgb(250, 248, 240) : f).mal(licht));
    cairo_fill(i.cr);
  }
}

void liege(const SIso & i, double x, double y, const SFarbe & f)
{
  // A flat bed of 0.16 by 0.42 fields, 0.1 above the ground, with a backrest that rises at the end
  // away from the viewer.
  platte(i, x, y, x + 0.16, y + 0.42, 0.1, f);
  pfad(i.cr, {i.p(x, y, 0.1), i.p(x + 0.16, y, 0.1), i.p(x + 0.16, y + 0.05, 0.3), i.p(x, y + 0.05, 0.3)});
  flaecheMitKante(i.cr, f.mal(0.9));
}

void tisch(const SIso & i, double x, double y, const SFarbe & f)
{
  for (double d : {-0.12, 0.12})
  {
    // Adding d to x and taking it from y moves a point purely sideways on the screen, so the two
    // stools stand left and right of the table.
    const SPunkt s = i.p(x + d, y - d, 0.1);
    quelle(i.cr, rgb(120, 80, 50));
    cairo_arc(i.cr, s.x, s.y, std::max(1.0, i.fw / 70), 0, 2 * kPi);
    cairo_fill(i.cr);
  }
  zylinder(i, x, y, 0.1, 0, 0.22, f);
}

void laubbaum(const SIso & i, double x, double y, double s, const SFarbe & laub)
{
  const SPunkt f = i.p(x, y);
  schatten(i.cr, f.x + i.rx(s) * 0.3, f.y, i.rx(s) * 0.9, i.ry(s) * 0.9, 0.3);
  pfosten(i, x, y, 0, s * 1.4, rgb(100, 70, 40), 3.5 * s);
  const SPunkt k = i.p(x, y, s * 1.6);
  const double r = i.rx(s) * 0.75;
  // Three overlapping balls make the crown, the upper one last and brightest.
  kugel(i.cr, k.x - r * 0.4, k.y + r * 0.2, r * 0.75, laub.mal(0.85));
  kugel(i.cr, k.x + r * 0.4, k.y + r * 0.25, r * 0.7, laub);
  kugel(i.cr, k.x, k.y - r * 0.3, r * 0.8, laub.mal(1.05));
}

void palme(const SIso & i, double x, double y, double s)
{
  // The crown is shifted purely sideways against the foot, as x grows by the amount that y loses,
  // so the trunk leans to the right.
  const SPunkt f = i.p(x, y), k = i.p(x + 0.1 * s, y - 0.1 * s, 2.2 * s);
  schatten(i.cr, f.x + 6, f.y, i.rx(s) * 0.7, i.ry(s) * 0.6, 0.25);
  quelle(i.cr, rgb(150, 110, 70));
  cairo_set_line_width(i.cr, std::max(1.2, 5 * s * i.fw / 150));
  cairo_move_to(i.cr, f.x, f.y);
  cairo_curve_to(i.cr, f.x, f.y - (f.y - k.y) * 0.5, k.x - 4 * s, k.y + 10 * s, k.x, k.y);
  cairo_stroke(i.cr);
  const double l = i.rx(s) * 1.1;
  for (int w = 0; w < 7; ++w)
  {
    // Seven fronds spread evenly on both sides of straight up, which is w = 3; every second one is
    // turned a little further so the fan looks less regular.
    const double a = -kPi / 2 + (w - 3) * 0.55 + (w % 2) * 0.1;
    const double ex = k.x + std::cos(a) * l * 1.3, ey = k.y + std::sin(a) * l * 0.55 + l * 0.45;
    cairo_move_to(i.cr, k.x, k.y);
    cairo_curve_to(i.cr, k.x + std::cos(a) * l * 0.6, k.y - l * 0.35, ex, ey - l * 0.3, ex, ey);
    cairo_curve_to(i.cr, ex - std::cos(a) * l * 0.3, ey - l * 0.35, k.x + std::cos(a) * l * 0.3, k.y - l * 0.05, k.x, k.y);
    quelle(i.cr, (w % 2 ? rgb(60, 140, 60) : rgb(80, 165, 70)));
    cairo_fill(i.cr);
  }
}

void wasserflaeche(const SIso & i, double x0, double y0, double x1, double y1, double z, const SFarbe & f, bool rand = true)
{
  // The light kerb is 0.06 fields wide and lies under the water. Callers turn it off where the
  // water meets a terrace or a beach that is already painted.
  if (rand)
    platte(i, x0 - 0.06, y0 - 0.06, x1 + 0.06, y1 + 0.06, z, rgb(235, 232, 222));
  pfad(i.cr, {i.p(x0, y0, z), i.p(x1, y0, z), i.p(x1, y1, z), i.p(x0, y1, z)});
  cairo_pattern_t * g = cairo_pattern_create_linear(i.p(x0, y0).x, i.p(x0, y0).y, i.p(x1, y1).x, i.p(x1, y1).y);
  const SFarbe h = f.mal(1.25), d = f.mal(0.8);
  cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
  cairo_pattern_add_color_stop_rgb(g, 1, h.r, h.g, h.b);
  cairo_set_source(i.cr, g);
  cairo_fill(i.cr);
  cairo_pattern_destroy(g);
  quelle(i.cr, rgb(255, 255, 255).alpha(0.55));
  cairo_set_line_width(i.cr, std::max(0.7, i.fw / 120));
  for (int k = 0; k < 6; ++k)
  {
    // The seed is fixed, so every pool has its six ripples at the same relative places. They start
    // within the middle 70 % of the surface, away from its edges.
    const double tx = x0 + (x1 - x0) * (0.15 + 0.7 * hash01(77, k, 1)), ty = y0 + (y1 - y0) * (0.15 + 0.7 * hash01(77, k, 2));
    const SPunkt a = i.p(tx, ty, z);
    cairo_move_to(i.cr, a.x - i.fw * 0.05, a.y);
    cairo_curve_to(i.cr, a.x - i.fw * 0.02, a.y - 2, a.x + i.fw * 0.02, a.y + 2, a.x + i.fw * 0.05, a.y);
  }
  cairo_stroke(i.cr);
}

void flagge(const SIso & i, double x, double y, double h, const SFarbe & f)
{
  pfosten(i, x, y, 0, h, rgb(220, 220, 220), 1.5);
  const SPunkt o = i.p(x, y, h);
  const double s = i.fw * 0.12;
  // The cloth is drawn in screen pixels and blows to the right whichever way the plot runs.
  cairo_move_to(i.cr, o.x, o.y);
  cairo_curve_to(i.cr, o.x + s * 0.5, o.y - s * 0.15, o.x + s * 0.8, o.y + s * 0.2, o.x + s * 1.2, o.y + s * 0.1);
  cairo_line_to(i.cr, o.x + s * 1.2, o.y + s * 0.65);
  cairo_curve_to(i.cr, o.x + s * 0.8, o.y + s * 0.75, o.x + s * 0.5, o.y + s * 0.4, o.x, o.y + s * 0.55);
  cairo_close_path(i.cr);
  quelle(i.cr, f);
  cairo_fill(i.cr);
}

// A railing or fence along a ground line.
void zaun(const SIso & i, double x0, double y0, double x1, double y1, double z, double h, const SFarbe & f)
{
  // One post for about every 0.2 fields, both ends included: a fence 1.5 long has n = 7 and so
  // eight posts. Even a very short one gets three.
  const int n = std::max(2, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 0.2));
  for (int k = 0; k <= n; ++k)
  {
    const double t = static_cast<double>(k) / n;
    pfosten(i, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, z, z + h, f, 1.2);
  }
  linie(i, {{x0, y0, z + h}, {x1, y1, z + h}}, f, 1.6);
  linie(i, {{x0, y0, z + h * 0.5}, {x1, y1, z + h * 0.5}}, f, 1.0);
}

void rauch(const SIso & i, double x, double y, double z, double s)
{
  for (int k = 0; k < 4; ++k)
  {
    // Each puff stands higher than the last and drifts to the right, grows by 40 % of the first
    // one's size and loses 0.1 of its opacity, from 0.55 down to 0.25.
    const SPunkt p = i.p(x + 0.05 * k, y - 0.05 * k, z + 0.25 * k * s);
    quelle(i.cr, rgb(225, 225, 225).alpha(0.55 - 0.1 * k));
    cairo_arc(i.cr, p.x, p.y, i.fw * 0.05 * s * (1 + 0.4 * k), 0, 2 * kPi);
    cairo_fill(i.cr);
  }
}

void feuer(const SIso & i, double x, double y, double s)
{
  const SPunkt f = i.p(x, y);
  const double r = i.fw * 0.09 * s;
  // Each entry holds the sideways shift and the height in units of the radius, and the colour. The
  // red and orange flames come first and the small bright core last, on top of them.
  for (auto [dx, h, c] : {std::tuple{-0.5, 1.6, rgb(230, 80, 30)}, {0.4, 1.8, rgb(240, 110, 30)}, {0.0, 2.4, rgb(250, 170, 40)}, {0.0, 1.3, rgb(255, 230, 120)}})
  {
    cairo_move_to(i.cr, f.x + dx * r - r * 0.6, f.y);
    cairo_curve_to(i.cr, f.x + dx * r - r * 0.7, f.y - r * h * 0.6, f.x + dx * r, f.y - r * h * 0.7, f.x + dx * r, f.y - r * h);
    cairo_curve_to(i.cr, f.x + dx * r, f.y - r * h * 0.7, f.x + dx * r + r * 0.7, f.y - r * h * 0.6, f.x + dx * r + r * 0.6, f.y);
    cairo_close_path(i.cr);
    quelle(i.cr, c);
    cairo_fill(i.cr);
  }
}

// A hull lying on the ground along x (a boat, a submarine), screen-built from ellipses.
void rumpf(const SIso & i, double x, double y, double laenge, double r, double z, const SFarbe & f)
{
  // Three strokes of falling width lie on top of each other, each brighter and shifted further up,
  // which reads as a round body. The round line ends form bow and stern.
  const SPunkt a = i.p(x - laenge / 2, y, z + r), b = i.p(x + laenge / 2, y, z + r);
  const double rr = i.rx(r) * 0.9;
  cairo_new_path(i.cr);
  cairo_set_line_cap(i.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(i.cr, rr * 2);
  cairo_move_to(i.cr, a.x, a.y);
  cairo_line_to(i.cr, b.x, b.y);
  quelle(i.cr, f.mal(0.75));
  cairo_stroke(i.cr);
  cairo_set_line_width(i.cr, rr * 1.2);
  cairo_move_to(i.cr, a.x, a.y - rr * 0.3);
  cairo_line_to(i.cr, b.x, b.y - rr * 0.3);
  quelle(i.cr, f.mal(1.05));
  cairo_stroke(i.cr);
  cairo_set_line_width(i.cr, rr * 0.35);
  cairo_move_to(i.cr, a.x, a.y - rr * 0.55);
  cairo_line_to(i.cr, b.x, b.y - rr * 0.55);
  quelle(i.cr, f.mal(1.3));
  cairo_stroke(i.cr);
}

void bullauge(const SIso & i, double x, double y, double z, double r)
{
  const SPunkt p = i.p(x, y, z);
  cairo_arc(i.cr, p.x, p.y, i.fw * r, 0, 2 * kPi);
  quelle(i.cr, rgb(250, 225, 130));
  cairo_fill_preserve(i.cr);
  quelle(i.cr, rgb(200, 205, 210));
  cairo_set_line_width(i.cr, std::max(0.8, i.fw * r * 0.4));
  cairo_stroke(i.cr);
}

void koralle(const SIso & i, double x, double y, double s, const SFarbe & f, int art)
{
  const SPunkt b = i.p(x, y);
  const double h = i.fh * s;
  // 0 draws branches, 1 a fan and any other value a ball, so callers can pick a form with k % 3.
  if (art == 0)
  {
    // Branches.
    quelle(i.cr, f);
    cairo_set_line_cap(i.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(i.cr, std::max(1.5, i.fw * 0.025 * s));
    for (int k = -2; k <= 2; ++k)
    {
      cairo_move_to(i.cr, b.x, b.y);
      cairo_curve_to(i.cr, b.x + k * h * 0.1, b.y - h * 0.4, b.x + k * h * 0.3, b.y - h * 0.6, b.x + k * h * 0.28, b.y - h * (0.9 - std::abs(k) * 0.12));
    }
    cairo_stroke(i.cr);
  }
  else if (art == 1)
  {
    // A fan.
    cairo_move_to(i.cr, b.x, b.y);
    cairo_curve_to(i.cr, b.x - h * 0.7, b.y - h * 0.5, b.x - h * 0.4, b.y - h * 1.1, b.x, b.y - h);
    cairo_curve_to(i.cr, b.x + h * 0.4, b.y - h * 1.1, b.x + h * 0.7, b.y - h * 0.5, b.x, b.y);
    rundLicht(i.cr, b.x - h * 0.6, b.x + h * 0.6, f);
  }
  else
    kugel(i.cr, b.x, b.y - h * 0.3, h * 0.35, f);
}

void fisch(cairo_t * cr, double x, double y, double l, const SFarbe & f, bool links)
{
  // The fish looks to the right; links mirrors it by turning the sign of all horizontal offsets.
  const double s = links ? -1 : 1;
  cairo_move_to(cr, x - s * l * 0.5, y);
  cairo_curve_to(cr, x - s * l * 0.2, y - l * 0.35, x + s * l * 0.3, y - l * 0.3, x + s * l * 0.5, y);
  cairo_curve_to(cr, x + s * l * 0.3, y + l * 0.3, x - s * l * 0.2, y + l * 0.35, x - s * l * 0.5, y);
  cairo_line_to(cr, x - s * l * 0.8, y - l * 0.25);
  cairo_line_to(cr, x - s * l * 0.8, y + l * 0.25);
  cairo_close_path(cr);
  quelle(cr, f);
  cairo_fill(cr);
}

void pferd(const SIso & i, double x, double y, const SFarbe & f)
{
  const SPunkt b = i.p(x, y);
  // The offsets below are pixels on a field 150 pixels wide. The legs are drawn before the body,
  // which covers their upper ends.
  const double s = i.fw / 150;
  schatten(i.cr, b.x, b.y, 16 * s, 5 * s, 0.3);
  quelle(i.cr, f.mal(0.8));
  cairo_set_line_width(i.cr, 2.4 * s);
  for (double dx : {-9.0, -5.0, 6.0, 10.0})
  {
    cairo_move_to(i.cr, b.x + dx * s, b.y - 14 * s);
    cairo_line_to(i.cr, b.x + dx * s, b.y);
  }
  cairo_stroke(i.cr);
  cairo_new_path(i.cr);
  ellipsenpfad(i.cr, b.x, b.y - 16 * s, 13 * s, 6 * s, 0, 2 * kPi);
  quelle(i.cr, f);
  cairo_fill(i.cr);
  cairo_move_to(i.cr, b.x + 9 * s, b.y - 19 * s);
  cairo_line_to(i.cr, b.x + 16 * s, b.y - 30 * s);
  cairo_line_to(i.cr, b.x + 22 * s, b.y - 26 * s);
  cairo_line_to(i.cr, b.x + 13 * s, b.y - 14 * s);
  cairo_close_path(i.cr);
  cairo_fill(i.cr);
  quelle(i.cr, rgb(50, 35, 25));
  cairo_move_to(i.cr, b.x - 13 * s, b.y - 18 * s);
  cairo_line_to(i.cr, b.x - 17 * s, b.y - 8 * s);
  cairo_set_line_width(i.cr, 2 * s);
  cairo_stroke(i.cr);
}

void jeep(const SIso & i, double x, double y, double w)
{
  const SPunkt m = i.p(x, y);
  const double sk = i.fw * 0.2;
  schatten(i.cr, m.x, m.y, sk * 1.4, sk * 0.6, 0.35);
  // A rectangle of length l and width b around the origin, moved by dx along the direction of
  // travel; the order of its corners is the one prisma expects.
  auto rechteck = [](double l, double b, double dx = 0) {
    return std::vector<SPunkt>{{-l / 2 + dx, -b / 2}, {l / 2 + dx, -b / 2}, {l / 2 + dx, b / 2}, {-l / 2 + dx, b / 2}};
  };
  const SFarbe lack = rgb(196, 170, 110);
  // Both parts turn by w (radians) around the centre of the jeep. The cabin starts at 0.55, where
  // the body ends, and is set back by 0.3.
  prisma(i.cr, m.x, m.y, sk, w, rechteck(1.7, 0.9), 0.2, 0.55, lack, lack.mal(1.1));
  prisma(i.cr, m.x, m.y, sk, w, rechteck(0.9, 0.85, -0.3), 0.55, 0.9, rgb(120, 150, 160), rgb(90, 80, 60));
}

// The ground of the plot in the setting's colour.
void grundflaeche(const SIso & i, double n, const SFarbe & f)
{
  // The small margin keeps the outline of the ground within the plot.
  platte(i, 0.02, 0.02, n - 0.02, n - 0.02, 0, f);
}

// The materials the motifs share.
const SFarbe sand = rgb(226, 206, 160), savanne = rgb(196, 170, 104),
             meeresgrund = rgb(70, 96, 110), holz = rgb(150, 104, 62), weiss = rgb(246, 244, 238),
             glas = rgb(110, 170, 205), pool = rgb(60, 170, 210), stroh = rgb(206, 172, 96), metall = rgb(170, 182, 190);

// A motif draws its picture on the plot of n x n fields; m is the name it was asked for.
using TMotiv = bool (*)(const SIso & i, const std::string & m, double n, const SPalette & pal);

bool motivFlughafen(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  // In the motifs the positions are fixed numbers made for one size of plot, here five fields. n
  // scales just the ground, so the recipe has to give the extent that the motif was laid out for.
  grundflaeche(i, n, rgb(150, 152, 150));
  // Runway along the front edge with its markings.
  platte(i, 0.15, 3.6, 4.9, 4.7, 0, rgb(64, 66, 70));
  for (double x = 0.5; x < 4.6; x += 0.45)
    platte(i, x, 4.12, x + 0.25, 4.18, 0, weiss, false);
  for (double y = 3.72; y < 4.62; y += 0.14)
    platte(i, 0.25, y, 0.5, y + 0.07, 0, weiss, false);
  platte(i, 0.3, 1.9, 4.7, 3.45, 0, rgb(118, 120, 122));
  // Terminal with a glass front, the tower, an aircraft on the apron.
  quader(i, 0.3, 0.3, 3.3, 1.6, 0, 1.1, rgb(236, 236, 232), rgb(200, 204, 206));
  fenster(i, 0.3, 0.3, 3.3, 1.6, 0.1, 1.0, 1, glas, weiss, 0.25);
  quader(i, 0.6, 0.5, 2.8, 1.3, 1.1, 1.4, rgb(60, 120, 180), rgb(80, 140, 200));
  zylinder(i, 4.2, 0.9, 0.22, 0, 2.8, rgb(236, 236, 232));
  zylinder(i, 4.2, 0.9, 0.42, 2.8, 3.3, glas, rgb(80, 90, 100));
  pfosten(i, 4.2, 0.9, 3.3, 3.7, rgb(200, 40, 40), 2);
  // The aircraft is placed by its centre and flies no higher than z, while its shadow lies on the
  // ground. It comes after the terminal and the tower because it stands nearer to the viewer.
  const double fx = 2.7, fy = 2.65, z = 0.25;
  schatten(i.cr, i.p(fx, fy).x, i.p(fx, fy).y, i.rx(1.0), i.ry(1.0), 0.25);
  pfad(i.cr, {i.p(fx - 0.15, fy - 0.95, z), i.p(fx + 0.2, fy - 0.95, z), i.p(fx + 0.2, fy + 0.95, z), i.p(fx - 0.15, fy + 0.95, z)});
  flaecheMitKante(i.cr, weiss);
  pfad(i.cr, {i.p(fx - 0.9, fy - 0.08, z), i.p(fx + 0.5, fy - 0.1, z), i.p(fx + 0.9, fy, z), i.p(fx + 0.5, fy + 0.1, z), i.p(fx - 0.9, fy + 0.08, z)});
  flaecheMitKante(i.cr, weiss);
  pfad(i.cr, {i.p(fx - 0.85, fy - 0.35, z), i.p(fx - 0.65, fy - 0.35, z), i.p(fx - 0.65, fy + 0.35, z), i.p(fx - 0.85, fy + 0.35, z)});
  flaecheMitKante(i.cr, rgb(220, 60, 50));
  return true;
}

bool motivInformation(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(200, 196, 180));
  platte(i, 0.2, 1.55, 1.8, 1.85, 0, rgb(140, 180, 90));
  quader(i, 0.35, 0.3, 1.5, 1.4, 0, 1.0, weiss);
  fenster(i, 0.35, 0.3, 1.5, 1.4, 0, 1.0, 1, glas, weiss, 0.32);
  tuer(i, 1.501, 0.85, 0.3, 0.7, rgb(40, 110, 120));
  pyramide(i, 0.35, 0.3, 1.5, 1.4, 1.0, 0.6, rgb(42, 157, 143));
  // The round "i" sign on its post.
  pfosten(i, 1.8, 0.5, 0, 1.1, rgb(90, 90, 90), 2.5);
  // The sign's centre lies 0.15 above the end of its post, so the post seems to carry the disc.
  const SPunkt s = i.p(1.8, 0.5, 1.25);
  cairo_arc(i.cr, s.x, s.y, i.fw * 0.1, 0, 2 * kPi);
  quelle(i.cr, rgb(30, 90, 200));
  cairo_fill_preserve(i.cr);
  quelle(i.cr, weiss);
  cairo_set_line_width(i.cr, std::max(1.0, i.fw / 80));
  cairo_stroke(i.cr);
  cairo_rectangle(i.cr, s.x - i.fw * 0.012, s.y - i.fw * 0.03, i.fw * 0.024, i.fw * 0.08);
  cairo_arc(i.cr, s.x, s.y - i.fw * 0.058, i.fw * 0.016, 0, 2 * kPi);
  cairo_fill(i.cr);
  flagge(i, 0.25, 1.7, 1.9, rgb(255, 255, 255));
  return true;
}

bool motivTurm(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  for (auto [x, y] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}})
    pfosten(i, x, y, 0, 2.6, holz.mal(0.8), 4);
  // Braces on the two sides that face the viewer; those at the back would hardly show between the
  // posts.
  for (double z : {0.6, 1.3, 2.0})
  {
    linie(i, {{0.25, 0.75, z}, {0.75, 0.75, z + 0.5}}, holz, 2);
    linie(i, {{0.75, 0.25, z}, {0.75, 0.75, z + 0.5}}, holz, 2);
  }
  platte(i, 0.15, 0.15, 0.85, 0.85, 2.6, holz);
  zaun(i, 0.15, 0.85, 0.85, 0.85, 2.6, 0.35, holz.mal(0.8));
  zaun(i, 0.85, 0.15, 0.85, 0.85, 2.6, 0.35, holz.mal(0.8));
  // The fourth post, at the back corner, is left out. The roof follows last and covers the upper
  // ends of the others.
  for (auto [x, y] : {std::pair{0.2, 0.8}, {0.8, 0.8}, {0.8, 0.2}})
    pfosten(i, x, y, 2.6, 3.3, holz.mal(0.7), 2.5);
  pyramide(i, 0.15, 0.15, 0.85, 0.85, 3.3, 0.7, stroh, true, 0.1);
  return true;
}

bool motivStrandhuette(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  platte(i, 0.3, 0.3, 1.45, 1.3, 0.12, holz);
  quader(i, 0.4, 0.4, 1.2, 1.2, 0.12, 0.9, rgb(90, 160, 200));
  for (double y = 0.45; y < 1.2; y += 0.15)
    linie(i, {{1.2, y, 0.12}, {1.2, y, 0.9}}, weiss.alpha(0.8), 2.5);
  tuer(i, 1.201, 0.8, 0.22, 0.55, weiss);
  giebeldach(i, 0.4, 0.4, 1.2, 1.2, 0.9, 0.45, rgb(240, 236, 220), rgb(90, 160, 200), true);
  liege(i, 1.55, 0.5, weiss);
  liege(i, 1.55, 1.1, weiss);
  sonnenschirm(i, 1.5, 1.55, 0.3, 0.9, rgb(230, 80, 60));
  palme(i, 0.3, 1.7, 0.7);
  return true;
}

bool motivBungalows(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(150, 180, 100));
  wasserflaeche(i, 1.1, 1.1, 1.9, 1.9, 0.02, pool);
  const SFarbe waende[] = {rgb(250, 236, 210), rgb(236, 244, 246), rgb(250, 226, 200)};
  const SFarbe daecher[] = {rgb(200, 96, 60), rgb(60, 120, 180), rgb(220, 150, 60)};
  int k = 0;
  // The houses are listed roughly from back to front. k picks wall and roof from tables of equal
  // length, so the same pairs come back every third house.
  for (auto [x, y] : {std::pair{0.25, 0.25}, {1.25, 0.15}, {2.2, 0.3}, {0.2, 1.25}, {2.25, 1.3}, {0.3, 2.25}, {1.3, 2.3}, {2.25, 2.25}})
  {
    haus(i, x, y, x + 0.55, y + 0.5, 0.55, waende[k % 3], daecher[k % 3], 0.38);
    ++k;
  }
  palme(i, 1.0, 2.05, 0.6);
  palme(i, 2.05, 1.0, 0.55);
  return true;
}

bool motivStrandhotel(const SIso & i, const std::string & /*m*/, double n, const SPalette & pal)
{
  grundflaeche(i, n, sand);
  // The one motif that reads the palette. Its walls therefore depend on the picture's path, which
  // seeds the choice of colour.
  quader(i, 0.25, 0.3, 2.75, 1.45, 0, 3.0, pal.wand);
  fenster(i, 0.25, 0.3, 2.75, 1.45, 0, 3.0, 3, glas, weiss, 0.28, true);
  quader(i, 0.2, 0.25, 2.8, 1.5, 3.0, 3.12, rgb(220, 214, 200));
  platte(i, 0.3, 1.75, 2.7, 2.8, 0, rgb(235, 232, 222));
  wasserflaeche(i, 0.5, 1.9, 1.9, 2.6, 0.01, pool, false);
  sonnenschirm(i, 2.3, 2.0, 0.22, 0.7, rgb(230, 120, 40));
  sonnenschirm(i, 2.35, 2.55, 0.22, 0.7, rgb(60, 120, 200));
  liege(i, 2.0, 2.3, weiss);
  palme(i, 2.75, 1.7, 0.6);
  return true;
}

bool motivLuxushotel(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(140, 180, 100));
  quader(i, 0.3, 0.3, 1.9, 1.5, 0, 5.4, rgb(236, 230, 214));
  fenster(i, 0.3, 0.3, 1.9, 1.5, 0, 5.4, 6, rgb(70, 130, 190), rgb(210, 180, 90), 0.22, true);
  // A thin slab that stands out by 0.05 on all sides forms the edge of the roof; the wing beside
  // the tower gets one as well.
  quader(i, 0.25, 0.25, 1.95, 1.55, 5.4, 5.6, rgb(210, 180, 90));
  quader(i, 2.1, 0.3, 3.7, 1.3, 0, 2.4, rgb(236, 230, 214));
  fenster(i, 2.1, 0.3, 3.7, 1.3, 0, 2.4, 3, rgb(70, 130, 190), rgb(210, 180, 90), 0.22, true);
  quader(i, 2.05, 0.25, 3.75, 1.35, 2.4, 2.55, rgb(210, 180, 90));
  platte(i, 0.3, 1.8, 3.7, 3.7, 0, rgb(238, 232, 218));
  // A pool with a round end, palms and parasols.
  wasserflaeche(i, 0.6, 2.0, 2.9, 3.0, 0.01, rgb(40, 190, 220), false);
  // A cylinder only 0.02 high, in the colour of the water, serves as the round end of the pool.
  zylinder(i, 3.2, 2.5, 0.38, 0, 0.02, rgb(40, 190, 220));
  for (double x : {0.8, 1.5, 2.2})
    liege(i, x, 3.15, weiss);
  sonnenschirm(i, 3.3, 3.4, 0.22, 0.7, rgb(30, 60, 120));
  palme(i, 0.3, 3.6, 0.8);
  palme(i, 3.7, 1.7, 0.8);
  palme(i, 3.6, 3.75, 0.7);
  return true;
}

bool motivImbiss(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  quader(i, 0.2, 0.2, 0.6, 0.65, 0, 0.8, rgb(240, 200, 80));
  // Serving hatch with an awning in red and white.
  wandX(i, 0.6, 0.26, 0.6, 0.35, 0.65, rgb(60, 40, 30));
  for (int k = 0; k < 5; ++k)
  {
    // Five stripes of 0.09 cover the counter's front from 0.2 to 0.65. They slope down from the
    // wall at height 0.75 to 0.6 at their outer edge.
    const double y0 = 0.2 + 0.09 * k, y1 = y0 + 0.09;
    pfad(i.cr, {i.p(0.6, y0, 0.75), i.p(0.6, y1, 0.75), i.p(0.78, y1, 0.6), i.p(0.78, y0, 0.6)});
    flaecheMitKante(i.cr, k % 2 ? weiss : rgb(220, 50, 50));
  }
  platte(i, 0.2, 0.2, 0.6, 0.65, 0.8, rgb(220, 50, 50));
  tisch(i, 0.8, 0.85, weiss);
  sonnenschirm(i, 0.35, 0.85, 0.14, 0.6, rgb(220, 50, 50));
  return true;
}

bool motivEisdiele(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(246, 226, 230));
  quader(i, 0.2, 0.2, 0.65, 0.65, 0, 0.75, rgb(250, 200, 215));
  fenster(i, 0.2, 0.2, 0.65, 0.65, 0, 0.75, 1, rgb(255, 250, 240), weiss, 0.2);
  platte(i, 0.2, 0.2, 0.65, 0.65, 0.75, rgb(224, 90, 138));
  // The giant cone with three scoops on the roof.
  const SPunkt w = i.p(0.42, 0.42, 0.78), s = i.p(0.42, 0.42, 1.55);
  const double r = i.fw * 0.1;
  // The cone stands on its tip just above the roof at 0.75; its opening and the scoops are placed
  // around s at 1.55.
  cairo_move_to(i.cr, w.x, w.y);
  cairo_line_to(i.cr, s.x - r, s.y);
  cairo_line_to(i.cr, s.x + r, s.y);
  cairo_close_path(i.cr);
  rundLicht(i.cr, s.x - r, s.x + r, rgb(214, 160, 90));
  kugel(i.cr, s.x - r * 0.5, s.y - r * 0.3, r * 0.7, rgb(250, 240, 220));
  kugel(i.cr, s.x + r * 0.5, s.y - r * 0.3, r * 0.7, rgb(240, 130, 160));
  kugel(i.cr, s.x, s.y - r * 1.0, r * 0.7, rgb(120, 80, 50));
  tisch(i, 0.85, 0.7, weiss);
  sonnenschirm(i, 0.8, 0.3, 0.14, 0.6, rgb(224, 90, 138));
  return true;
}

bool motivFischrestaurant(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  quader(i, 0.2, 0.2, 1.1, 1.8, 0, 1.0, rgb(236, 244, 248));
  fenster(i, 0.2, 0.2, 1.1, 1.8, 0, 1.0, 1, glas, rgb(30, 80, 140), 0.3);
  giebeldach(i, 0.2, 0.2, 1.1, 1.8, 1.0, 0.55, rgb(40, 90, 160), rgb(236, 244, 248), false);
  // The fish on the gable.
  const SPunkt f = i.p(0.65, 1.8, 1.25);
  // The fish is drawn flat in screen pixels over the gable, so it does not follow the slant of the
  // wall.
  fisch(i.cr, f.x, f.y, i.fw * 0.14, rgb(240, 170, 40), false);
  // Wooden terrace with tables and parasols.
  platte(i, 1.2, 0.2, 1.9, 1.8, 0.08, holz);
  for (double y = 0.25; y < 1.8; y += 0.12)
    linie(i, {{1.2, y, 0.08}, {1.9, y, 0.08}}, holz.mal(0.75), 0.7);
  zaun(i, 1.9, 0.2, 1.9, 1.8, 0.08, 0.22, weiss);
  // Each parasol is drawn right after its table, so that the canopy covers it, and the pairs go
  // from back to front.
  for (double y : {0.5, 1.1, 1.6})
  {
    tisch(i, 1.55, y, weiss);
    sonnenschirm(i, 1.55, y, 0.2, 0.65, rgb(40, 90, 160));
  }
  return true;
}

bool motivStrandbar(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  // A round bar under a thatched cone, stools, a palm.
  zylinder(i, 1.0, 1.0, 0.55, 0, 0.45, rgb(160, 110, 60), rgb(90, 60, 40));
  zylinder(i, 1.0, 1.0, 0.28, 0.45, 0.85, rgb(120, 80, 50));
  // Six posts at equal angles. If rounding lets the loop run a seventh time, that post falls on
  // the first one and is not seen.
  for (double w = 0; w < 2 * kPi; w += kPi / 3)
    pfosten(i, 1.0 + 0.5 * std::cos(w), 1.0 + 0.5 * std::sin(w), 0.45, 1.0, holz.mal(0.7), 2);
  kegel(i, 1.0, 1.0, 0.78, 0.95, 1.75, stroh, true);
  // Four stools between 0.05 and 0.8 pi, so none stands behind the bar. They come after the roof
  // because they stand further out.
  for (double w = kPi * 0.05; w < kPi; w += kPi / 4)
    zylinder(i, 1.0 + 0.72 * std::cos(w), 1.0 + 0.72 * std::sin(w), 0.06, 0, 0.3, rgb(220, 60, 100));
  palme(i, 0.3, 1.7, 0.7);
  palme(i, 1.75, 0.35, 0.6);
  sonnenschirm(i, 1.7, 1.6, 0.22, 0.7, rgb(250, 180, 40));
  return true;
}

bool motivMassage(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(176, 196, 150));
  platte(i, 0.25, 0.25, 1.75, 1.75, 0.1, rgb(210, 190, 160));
  for (auto [x, y] : {std::pair{0.3, 0.3}, {1.7, 0.3}, {0.3, 1.7}, {1.7, 1.7}, {1.0, 1.7}, {1.7, 1.0}})
    pfosten(i, x, y, 0.1, 1.0, holz.mal(0.7), 3);
  // Two massage tables with towels, a folding screen, plants.
  for (double y : {0.55, 1.15})
  {
    quader(i, 0.6, y, 1.3, y + 0.28, 0.1, 0.4, rgb(240, 240, 236));
    platte(i, 0.62, y + 0.02, 0.85, y + 0.26, 0.41, rgb(160, 120, 200), false);
  }
  kugel(i.cr, i.p(1.55, 0.45, 0.3).x, i.p(1.55, 0.45, 0.3).y, i.fw * 0.07, rgb(80, 150, 80));
  // The roof is drawn after the tables, the screen and the posts, since it covers their upper
  // parts; the lamp on top of it follows.
  pyramide(i, 0.3, 0.3, 1.7, 1.7, 1.0, 0.55, rgb(150, 100, 180), false, 0.12);
  const SPunkt l = i.p(1.0, 1.0, 1.6);
  cairo_arc(i.cr, l.x, l.y, i.fw * 0.04, 0, 2 * kPi);
  quelle(i.cr, rgb(250, 220, 120));
  cairo_fill(i.cr);
  return true;
}

bool motivSauna(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(150, 176, 110));
  const SFarbe log = rgb(150, 96, 50);
  quader(i, 0.25, 0.25, 1.3, 1.25, 0, 0.85, log);
  // Each line runs along both visible walls and turns the corner at (1.3, 1.25), so the logs of
  // the two walls meet at the same height.
  for (double z = 0.1; z < 0.85; z += 0.12)
    linie(i, {{0.25, 1.25, z}, {1.3, 1.25, z}, {1.3, 0.25, z}}, log.mal(0.55), 1);
  tuer(i, 1.301, 0.75, 0.22, 0.6, log.mal(0.6));
  giebeldach(i, 0.25, 0.25, 1.3, 1.25, 0.85, 0.45, rgb(70, 60, 55), log, true);
  // The chimney starts at 1.1, within the roof's height of 0.85 to 1.3, and comes after the roof
  // so that it appears to pass through it.
  zylinder(i, 1.0, 0.5, 0.07, 1.1, 1.6, rgb(90, 90, 90));
  rauch(i, 1.0, 0.5, 1.65, 0.9);
  // The cold plunge pool.
  wasserflaeche(i, 1.45, 1.35, 1.85, 1.85, 0.02, rgb(80, 150, 200));
  laubbaum(i, 1.7, 0.3, 0.35, rgb(60, 110, 60));
  return true;
}

bool motivSonnendeck(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  quader(i, 0.15, 0.15, 1.85, 1.85, 0, 0.15, holz);
  for (double y = 0.22; y < 1.85; y += 0.1)
    linie(i, {{0.15, y, 0.15}, {1.85, y, 0.15}}, holz.mal(0.7), 0.7);
  const SFarbe schirme[] = {rgb(230, 80, 60), rgb(60, 140, 210), rgb(250, 190, 40), rgb(80, 180, 120)};
  int k = 0;
  // The two loops give four places, one for each colour in schirme, from the back of the deck to
  // the front.
  for (double y : {0.35, 1.05})
    for (double x : {0.35, 1.05})
    {
      // liege and sonnenschirm place things on the ground. A copy of the projection, moved up by
      // the deck's height of 0.15, puts them on the boards instead.
      const SIso hoeher{i.cr, i.ox, i.oy - 0.15 * i.fh, i.fw, i.fh};
      liege(hoeher, x + 0.05, y, weiss);
      liege(hoeher, x + 0.35, y, weiss);
      sonnenschirm(hoeher, x + 0.3, y + 0.55, 0.25, 0.75, schirme[k++]);
    }
  return true;
}

bool motivMinigolf(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(110, 170, 80));
  // Lanes with wooden rims, a hole and a flag at each end, a windmill, the ticket hut.
  const SFarbe bahn = rgb(60, 150, 70);
  // Corners x0, y0, x1 and y1 of each lane. The windmill and its sails further down are placed on
  // the fourth one by hand, so moving that lane means moving them too.
  const double bahnen[][4] = {{0.3, 0.3, 2.6, 0.7}, {0.3, 1.0, 1.6, 1.4}, {2.0, 1.0, 2.6, 2.7}, {0.3, 1.8, 1.6, 2.2}, {0.3, 2.45, 1.7, 2.75}};
  int k = 0;
  for (const auto & b : bahnen)
  {
    quader(i, b[0], b[1], b[2], b[3], 0, 0.08, rgb(200, 170, 110), bahn);
    // The hole lies 0.15 before the far end of the lane, measured along its longer side, and in
    // the middle across it.
    const bool lang = b[2] - b[0] > b[3] - b[1];
    const double hx = lang ? b[2] - 0.15 : (b[0] + b[2]) / 2, hy = lang ? (b[1] + b[3]) / 2 : b[3] - 0.15;
    const SPunkt l = i.p(hx, hy, 0.08);
    cairo_new_path(i.cr);
    ellipsenpfad(i.cr, l.x, l.y, i.fw * 0.025, i.fh * 0.02, 0, 2 * kPi);
    quelle(i.cr, rgb(20, 20, 20));
    cairo_fill(i.cr);
    flagge(i, hx, hy, 0.55, k % 2 ? rgb(240, 220, 40) : rgb(220, 40, 40));
    ++k;
  }
  quader(i, 0.95, 1.8, 1.25, 2.2, 0.08, 0.6, rgb(240, 240, 236));
  kegel(i, 1.1, 2.0, 0.22, 0.6, 0.95, rgb(200, 60, 50));
  const SPunkt a = i.p(1.25, 2.0, 0.75);
  quelle(i.cr, rgb(140, 90, 50));
  cairo_set_line_width(i.cr, std::max(1.5, i.fw / 60));
  // Four sails a quarter turn apart, started at 0.4 so that they do not stand as an upright cross.
  for (double w : {0.4, 0.4 + kPi / 2, 0.4 + kPi, 0.4 + 1.5 * kPi})
  {
    cairo_move_to(i.cr, a.x, a.y);
    cairo_line_to(i.cr, a.x + std::cos(w) * i.fw * 0.16, a.y + std::sin(w) * i.fw * 0.16);
  }
  cairo_stroke(i.cr);
  haus(i, 2.1, 0.05, 2.55, 0.25, 0.5, rgb(240, 230, 200), rgb(200, 60, 50), 0.3);
  return true;
}

bool motivDisko(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(70, 70, 80));
  quader(i, 0.3, 0.3, 2.7, 2.3, 0, 1.5, rgb(60, 42, 90), rgb(40, 30, 60));
  // Neon bands, the entrance with its red carpet, spotlights in the sky.
  for (auto [z, f] : {std::pair{1.2, rgb(255, 60, 200)}, {1.32, rgb(60, 230, 255)}})
    linie(i, {{0.3, 2.3, z}, {2.7, 2.3, z}, {2.7, 0.3, z}}, f, 3);
  wandX(i, 2.7, 1.1, 1.5, 0, 0.8, rgb(20, 10, 30));
  platte(i, 2.7, 1.15, 2.95, 1.45, 0.01, rgb(200, 20, 40), false);
  // The posts stand beside the carpet and not on it, so that the entrance stays open.
  zaun(i, 2.75, 0.8, 2.75, 1.05, 0, 0.3, rgb(220, 190, 60));
  const SPunkt k = i.p(1.5, 1.3, 1.9);
  pfosten(i, 1.5, 1.3, 1.5, 1.75, rgb(150, 150, 150), 1.5);
  kugel(i.cr, k.x, k.y, i.fw * 0.12, rgb(210, 215, 230));
  quelle(i.cr, rgb(255, 255, 255).alpha(0.7));
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 3; ++b)
    {
      cairo_rectangle(i.cr, k.x - i.fw * 0.1 + a * i.fw * 0.035, k.y - i.fw * 0.06 + b * i.fw * 0.04, 1.5, 1.5);
    }
  cairo_fill(i.cr);
  for (auto [x, y, dx, f] : {std::tuple{0.6, 0.6, -0.6, rgb(255, 80, 220)}, {2.4, 0.6, 0.8, rgb(80, 230, 255)}})
  {
    const SPunkt s = i.p(x, y, 1.5);
    // The beams end at y = 0, the picture's upper edge, and not at a height of the plot. That is
    // why pruefeOberkante makes an exception for this motif.
    cairo_move_to(i.cr, s.x - 2, s.y);
    cairo_line_to(i.cr, s.x + dx * i.fw - i.fw * 0.12, 0);
    cairo_line_to(i.cr, s.x + dx * i.fw + i.fw * 0.12, 0);
    cairo_line_to(i.cr, s.x + 2, s.y);
    cairo_close_path(i.cr);
    quelle(i.cr, f.alpha(0.3));
    cairo_fill(i.cr);
  }
  return true;
}

bool motivRutsche(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(236, 232, 222));
  wasserflaeche(i, 0.9, 1.0, 2.8, 2.8, 0.02, rgb(40, 180, 220));
  // The tower with its stairs, two tubes winding down into the pool.
  quader(i, 0.2, 0.2, 0.75, 0.75, 0, 2.7, rgb(240, 200, 60));
  for (double z = 0.3; z < 2.7; z += 0.3)
    linie(i, {{0.75, 0.25, z}, {0.75, 0.7, z + 0.3}}, weiss, 2);
  platte(i, 0.15, 0.15, 0.8, 0.8, 2.7, rgb(250, 250, 250));
  kegel(i, 0.47, 0.47, 0.45, 2.9, 3.4, rgb(230, 60, 60));
  // p holds the start point and then groups of three: two control points and an end. Its length
  // must be 1 plus a multiple of 3, and each curve starts where the last one ended.
  auto rohr = [&](std::vector<std::array<double, 3>> p, const SFarbe & f) {
    // Two passes over the same path: a wide dark one for the rim and a narrower light one on top
    // of it.
    for (double b : {14.0, 9.0})
    {
      cairo_new_path(i.cr);
      const SPunkt a = i.p(p[0][0], p[0][1], p[0][2]);
      cairo_move_to(i.cr, a.x, a.y);
      for (std::size_t k = 1; k + 2 < p.size(); k += 3)
      {
        const SPunkt c1 = i.p(p[k][0], p[k][1], p[k][2]), c2 = i.p(p[k + 1][0], p[k + 1][1], p[k + 1][2]), e = i.p(p[k + 2][0], p[k + 2][1], p[k + 2][2]);
        cairo_curve_to(i.cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
      }
      quelle(i.cr, b > 10 ? f.mal(0.7) : f.mal(1.1));
      cairo_set_line_width(i.cr, b * i.fw / 150);
      cairo_set_line_cap(i.cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(i.cr);
    }
  };
  rohr({{0.8, 0.5, 2.6}, {2.4, 0.2, 2.2}, {2.8, 1.4, 1.4}, {1.9, 1.2, 1.0}, {1.0, 1.0, 0.6}, {1.4, 2.0, 0.2}, {1.8, 1.9, 0.05}}, rgb(240, 200, 40));
  rohr({{0.5, 0.8, 2.6}, {0.3, 2.2, 1.8}, {1.4, 2.8, 0.8}, {1.2, 2.3, 0.05}}, rgb(230, 60, 60));
  return true;
}

bool motivSurfschule(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  haus(i, 0.25, 0.25, 1.1, 1.0, 0.75, rgb(90, 200, 210), rgb(250, 160, 40), 0.4);
  // The rack of boards standing on end.
  const SFarbe bretter[] = {rgb(240, 80, 60), rgb(250, 210, 50), rgb(60, 160, 230), rgb(120, 210, 110), rgb(250, 250, 250)};
  for (int k = 0; k < 5; ++k)
  {
    // The boards are ellipses standing upright on the screen, 1.05 diamond heights tall, in a row
    // from back to front; the bar drawn after them holds them in their rack.
    const SPunkt b = i.p(1.5, 0.35 + k * 0.27, 0);
    const double h = i.fh * 1.05, w = i.fw * 0.045;
    cairo_new_path(i.cr);
    ellipsenpfad(i.cr, b.x, b.y - h / 2, w, h / 2, 0, 2 * kPi);
    rundLicht(i.cr, b.x - w, b.x + w, bretter[k]);
    linie(i, {{1.5, 0.35 + k * 0.27, 0.1}, {1.5, 0.35 + k * 0.27, 0.95}}, bretter[k].mal(0.6), 1);
  }
  linie(i, {{1.58, 0.2, 0.5}, {1.58, 1.6, 0.5}}, holz, 3);
  // A wave at the front.
  wasserflaeche(i, 0.2, 1.3, 1.3, 1.85, 0.01, rgb(50, 150, 200), false);
  return true;
}

bool motivTauchschule(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  // Water along the front with a jetty, the school at the shore, the divers' flag, air tanks.
  wasserflaeche(i, 0.05, 1.25, 1.95, 1.95, 0.0, rgb(30, 120, 180), false);
  platte(i, 1.3, 1.0, 1.55, 1.95, 0.1, holz);
  // The house is drawn after the water because its front reaches close to the shoreline at 1.25.
  haus(i, 0.25, 0.2, 1.1, 0.95, 0.8, rgb(245, 245, 240), rgb(30, 80, 150), 0.4);
  for (double y : {0.3, 0.42, 0.54})
    zylinder(i, 1.35, y, 0.05, 0, 0.4, rgb(250, 210, 40));
  pfosten(i, 1.7, 0.5, 0, 1.3, rgb(220, 220, 220), 1.5);
  const SPunkt o = i.p(1.7, 0.5, 1.3);
  const double s = i.fw * 0.17;
  cairo_rectangle(i.cr, o.x, o.y, s, s * 0.65);
  quelle(i.cr, rgb(220, 30, 30));
  cairo_fill(i.cr);
  cairo_move_to(i.cr, o.x, o.y);
  cairo_line_to(i.cr, o.x + s, o.y + s * 0.65);
  quelle(i.cr, weiss);
  cairo_set_line_width(i.cr, s * 0.15);
  cairo_stroke(i.cr);
  return true;
}

bool motivSegelschule(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, sand);
  wasserflaeche(i, 1.05, 0.05, 1.95, 1.95, 0.0, rgb(30, 130, 190), false);
  haus(i, 0.2, 0.3, 0.85, 1.2, 0.75, rgb(246, 240, 228), rgb(30, 80, 150), 0.4);
  // Small dinghies with white sails.
  for (auto [x, y, f] : {std::tuple{1.4, 0.5, rgb(250, 250, 250)}, {1.55, 1.3, rgb(250, 220, 80)}})
  {
    // Each boat is finished, hull, sail and mast, before the next one in front of it begins.
    rumpf(i, x, y, 0.45, 0.08, 0.0, rgb(230, 70, 60));
    const SPunkt b = i.p(x, y, 0.15), t = i.p(x, y, 1.25);
    cairo_move_to(i.cr, t.x, t.y);
    cairo_line_to(i.cr, b.x, b.y);
    cairo_line_to(i.cr, b.x + i.fw * 0.16, b.y - 2);
    cairo_close_path(i.cr);
    rundLicht(i.cr, b.x, b.x + i.fw * 0.16, f);
    cairo_move_to(i.cr, t.x, t.y);
    cairo_line_to(i.cr, b.x, b.y);
    quelle(i.cr, rgb(80, 60, 40));
    cairo_set_line_width(i.cr, 1.2);
    cairo_stroke(i.cr);
  }
  flagge(i, 0.9, 1.6, 1.2, rgb(40, 100, 200));
  return true;
}

bool motivTennis(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(120, 170, 100));
  // Clay court with its lines, the net across the middle, the fence.
  platte(i, 0.15, 0.15, 1.85, 1.85, 0.01, rgb(200, 110, 70));
  for (auto [a, b, c, d] : {std::tuple{0.3, 0.3, 1.7, 0.3}, {0.3, 1.7, 1.7, 1.7}, {0.3, 0.3, 0.3, 1.7}, {1.7, 0.3, 1.7, 1.7},
                            {0.3, 0.5, 1.7, 0.5}, {0.3, 1.5, 1.7, 1.5}, {0.65, 0.5, 0.65, 1.5}, {1.35, 0.5, 1.35, 1.5}, {0.65, 1.0, 1.35, 1.0}})
    linie(i, {{a, b, 0.02}, {c, d, 0.02}}, weiss, 2);
  // The fences at the back come before the court's posts and net, the two at the front after them,
  // so that the near ones cross the view and the far ones do not.
  zaun(i, 0.15, 0.15, 1.85, 0.15, 0, 0.6, rgb(40, 90, 60).alpha(0.6));
  zaun(i, 0.15, 0.15, 0.15, 1.85, 0, 0.6, rgb(40, 90, 60).alpha(0.6));
  pfosten(i, 1.0, 0.2, 0, 0.35, rgb(60, 60, 60), 2.5);
  pfosten(i, 1.0, 1.8, 0, 0.35, rgb(60, 60, 60), 2.5);
  pfad(i.cr, {i.p(1.0, 0.2, 0.05), i.p(1.0, 1.8, 0.05), i.p(1.0, 1.8, 0.33), i.p(1.0, 0.2, 0.33)});
  quelle(i.cr, rgb(30, 30, 30).alpha(0.45));
  cairo_fill(i.cr);
  linie(i, {{1.0, 0.2, 0.33}, {1.0, 1.8, 0.33}}, weiss, 2.5);
  quader(i, 1.0, 1.85, 1.1, 1.95, 0, 0.7, rgb(30, 90, 60));
  zaun(i, 1.85, 0.15, 1.85, 1.85, 0, 0.6, rgb(40, 90, 60).alpha(0.5));
  zaun(i, 0.15, 1.85, 1.85, 1.85, 0, 0.6, rgb(40, 90, 60).alpha(0.5));
  return true;
}

bool motivVolleyball(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(236, 214, 160));
  for (auto [a, b, c, d] : {std::tuple{0.3, 0.35, 1.7, 0.35}, {0.3, 1.65, 1.7, 1.65}, {0.3, 0.35, 0.3, 1.65}, {1.7, 0.35, 1.7, 1.65}})
    linie(i, {{a, b, 0.01}, {c, d, 0.01}}, rgb(30, 80, 200), 3);
  pfosten(i, 1.0, 0.15, 0, 1.2, rgb(240, 240, 240), 3);
  pfad(i.cr, {i.p(1.0, 0.15, 0.8), i.p(1.0, 1.85, 0.8), i.p(1.0, 1.85, 1.15), i.p(1.0, 0.15, 1.15)});
  quelle(i.cr, rgb(20, 20, 20).alpha(0.4));
  cairo_fill(i.cr);
  linie(i, {{1.0, 0.15, 1.15}, {1.0, 1.85, 1.15}}, weiss, 2.5);
  // The near post comes after the net, the far one before it, which sets the net between them.
  pfosten(i, 1.0, 1.85, 0, 1.2, rgb(240, 240, 240), 3);
  const SPunkt b = i.p(0.6, 1.0, 1.5);
  kugel(i.cr, b.x, b.y, i.fw * 0.05, rgb(250, 230, 60));
  sonnenschirm(i, 1.85, 1.85, 0.2, 0.65, rgb(30, 80, 200));
  return true;
}

bool motivLeuchtturm(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(150, 140, 130));
  kugel(i.cr, i.p(0.3, 0.7).x, i.p(0.3, 0.7).y - 4, i.fw * 0.12, rgb(120, 115, 110));
  // Red and white bands, the gallery, the lantern, the red cap.
  for (int k = 0; k < 6; ++k)
    zylinder(i, 0.5, 0.5, 0.3 - 0.018 * k, k * 0.55, (k + 1) * 0.55, k % 2 ? rgb(214, 40, 40) : rgb(244, 241, 234));
  // Six bands of 0.55 end at 3.3, where the gallery begins. The bands shrink from a radius of 0.3
  // to 0.21, so changing their number or height means moving everything above.
  platte(i, 0.22, 0.22, 0.78, 0.78, 3.3, rgb(60, 60, 60));
  zylinder(i, 0.5, 0.5, 0.2, 3.3, 3.85, rgb(255, 240, 150), rgb(60, 60, 60));
  kegel(i, 0.5, 0.5, 0.25, 3.85, 4.3, rgb(214, 40, 40));
  return true;
}

bool motivZeltlager(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  const SFarbe zelte[] = {rgb(200, 170, 110), rgb(230, 120, 50), rgb(120, 140, 80), rgb(200, 170, 110)};
  int k = 0;
  for (auto [x, y] : {std::pair{0.2, 0.2}, {1.15, 0.2}, {0.2, 1.15}, {1.2, 1.2}})
  {
    const SFarbe f = zelte[k++];
    // The near slope, the front gable and the dark entrance, in this order. The ridge lies 0.6
    // high over the middle of the tent, and the slope behind it is hidden and left out.
    pfad(i.cr, {i.p(x, y + 0.6), i.p(x + 0.6, y + 0.6), i.p(x + 0.6, y + 0.3, 0.6), i.p(x, y + 0.3, 0.6)});
    flaecheMitKante(i.cr, f.mal(0.75));
    pfad(i.cr, {i.p(x + 0.6, y), i.p(x + 0.6, y + 0.6), i.p(x + 0.6, y + 0.3, 0.6)});
    flaecheMitKante(i.cr, f.mal(1.0));
    pfad(i.cr, {i.p(x + 0.6, y + 0.22), i.p(x + 0.6, y + 0.38), i.p(x + 0.6, y + 0.3, 0.4)});
    flaecheMitKante(i.cr, rgb(50, 40, 30));
  }
  feuer(i, 1.0, 1.0, 0.8);
  return true;
}

bool motivSafarilodge(const SIso & i, const std::string & m, double n, const SPalette & /*pal*/)
{
  // Two building types share this motif: luxuslodge is laid out for four fields, with a larger
  // house, a pool and more huts, safarilodge for three.
  const bool luxus = m == "luxuslodge";
  grundflaeche(i, n, savanne);
  const double e = luxus ? 1.3 : 1.0;
  // Main house on a deck, round guest huts with thatched cones.
  quader(i, 0.2, 0.2, 0.2 + 1.5 * e, 0.2 + 1.1 * e, 0, 0.25, holz.mal(0.8));
  quader(i, 0.3, 0.3, 0.1 + 1.5 * e, 0.1 + 1.0 * e, 0.25, 1.2, rgb(206, 160, 104));
  fenster(i, 0.3, 0.3, 0.1 + 1.5 * e, 0.1 + 1.0 * e, 0.25, 1.2, 1, rgb(60, 46, 30), holz.mal(0.6), 0.3);
  pyramide(i, 0.3, 0.3, 0.1 + 1.5 * e, 0.1 + 1.0 * e, 1.2, 0.9, stroh, true, 0.18);
  if (luxus)
  {
    wasserflaeche(i, 2.3, 0.3, 3.7, 1.3, 0.03, rgb(60, 170, 190));
    for (double x : {2.5, 3.0})
      sonnenschirm(i, x, 1.55, 0.2, 0.7, rgb(180, 120, 60));
  }
  // The places of the huts are fixed: seven for the large lodge and four for the small one, all
  // clear of the main house.
  const std::vector<std::pair<double, double>> huetten =
      luxus ? std::vector<std::pair<double, double>>{{0.6, 2.4}, {1.6, 2.5}, {2.6, 2.3}, {3.4, 2.2}, {0.7, 3.4}, {1.8, 3.4}, {3.0, 3.3}}
            : std::vector<std::pair<double, double>>{{2.4, 0.6}, {0.6, 2.4}, {1.7, 2.3}, {2.5, 1.7}};
  for (auto [x, y] : huetten)
  {
    zylinder(i, x, y, 0.3, 0, 0.55, luxus ? rgb(230, 200, 150) : rgb(200, 150, 100));
    // The roof starts at 0.5, slightly below the top of the wall at 0.55, and is wider than the
    // hut, so no gap shows under the eaves.
    kegel(i, x, y, 0.42, 0.5, 1.2, stroh, true);
  }
  laubbaum(i, luxus ? 3.7 : 2.7, luxus ? 3.7 : 2.7, 0.4, rgb(110, 140, 60));
  return true;
}

bool motivGrill(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  for (auto [x, y] : {std::pair{0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}})
    pfosten(i, x, y, 0, 0.9, holz.mal(0.7), 2.5);
  zylinder(i, 0.45, 0.45, 0.16, 0.2, 0.45, rgb(40, 40, 40), rgb(80, 40, 30));
  pfosten(i, 0.45, 0.45, 0, 0.2, rgb(40, 40, 40), 2);
  rauch(i, 0.45, 0.45, 0.6, 1.0);
  tisch(i, 0.75, 0.6, holz);
  // The roof comes last and covers the upper ends of the posts; the grill below it is only partly
  // hidden, as the posts are 0.9 high.
  pyramide(i, 0.2, 0.2, 0.8, 0.8, 0.9, 0.5, stroh, true, 0.1);
  return true;
}

bool motivBuschrestaurant(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  platte(i, 0.2, 0.2, 1.8, 1.8, 0.1, holz);
  quader(i, 0.25, 0.25, 0.85, 1.75, 0.1, 0.9, rgb(180, 120, 70));
  for (auto [x, y] : {std::pair{1.75, 0.25}, {1.75, 1.0}, {1.75, 1.75}, {1.2, 1.75}})
    pfosten(i, x, y, 0.1, 1.0, holz.mal(0.7), 3);
  for (auto [x, y] : {std::pair{1.25, 0.55}, {1.3, 1.3}})
  {
    tisch(i, x, y, rgb(120, 80, 50));
    // Two stools on opposite sides of each table. The shift of (0.2, 0.15) is not purely sideways,
    // so one stands slightly nearer than the other.
    zylinder(i, x + 0.2, y + 0.15, 0.05, 0, 0.15, holz);
    zylinder(i, x - 0.2, y - 0.15, 0.05, 0, 0.15, holz);
  }
  pyramide(i, 0.25, 0.25, 1.75, 1.75, 1.0, 0.9, stroh, true, 0.15);
  return true;
}

bool motivTeehaus(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(170, 180, 120));
  platte(i, 0.1, 0.1, 0.9, 0.9, 0.08, rgb(190, 170, 140));
  quader(i, 0.25, 0.25, 0.75, 0.75, 0.08, 0.65, rgb(240, 230, 210));
  for (double t : {0.4, 0.6})
    linie(i, {{0.75, 0.25, 0.08 + t * 0.57}, {0.75, 0.75, 0.08 + t * 0.57}}, rgb(120, 50, 40), 1.5);
  pyramide(i, 0.25, 0.25, 0.75, 0.75, 0.65, 0.25, rgb(130, 50, 40), false, 0.16);
  // A second, smaller storey starts inside the lower roof and carries a roof of its own, which
  // gives the stacked outline.
  quader(i, 0.38, 0.38, 0.62, 0.62, 0.8, 0.95, rgb(240, 230, 210));
  pyramide(i, 0.38, 0.38, 0.62, 0.62, 0.95, 0.3, rgb(130, 50, 40), false, 0.1);
  const SPunkt l = i.p(0.9, 0.5, 0.5);
  kugel(i.cr, l.x, l.y, i.fw * 0.04, rgb(240, 90, 40));
  return true;
}

bool motivAussicht(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  for (auto [x, y] : {std::pair{0.4, 0.4}, {1.6, 0.4}, {0.4, 1.6}, {1.6, 1.6}})
    pfosten(i, x, y, 0, 1.8, holz.mal(0.75), 4);
  linie(i, {{0.4, 1.6, 0.3}, {1.6, 1.6, 1.6}}, holz, 2);
  linie(i, {{1.6, 0.4, 0.3}, {1.6, 1.6, 1.6}}, holz, 2);
  // Stairs up to the deck.
  for (int k = 0; k < 7; ++k)
    platte(i, 1.7, 0.55 + k * 0.12, 1.95, 0.67 + k * 0.12, 0.25 * (7 - k), holz);
  // The deck covers the upper ends of the posts and braces, so it comes after them; the railings
  // and the telescope stand on its upper side at 1.92.
  quader(i, 0.25, 0.25, 1.75, 1.75, 1.8, 1.92, holz);
  zaun(i, 0.25, 1.75, 1.75, 1.75, 1.92, 0.35, holz.mal(0.7));
  zaun(i, 1.75, 0.25, 1.75, 1.2, 1.92, 0.35, holz.mal(0.7));
  const SPunkt f = i.p(1.2, 1.4, 2.2);
  quelle(i.cr, rgb(40, 40, 40));
  cairo_rectangle(i.cr, f.x - 4, f.y - 2, 8, 4);
  cairo_fill(i.cr);
  pfosten(i, 1.2, 1.4, 1.92, 2.2, rgb(40, 40, 40), 1.5);
  laubbaum(i, 0.2, 1.8, 0.4, rgb(110, 140, 60));
  return true;
}

bool motivLagerfeuer(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  platte(i, 0.4, 0.4, 1.6, 1.6, 0.005, rgb(170, 140, 90), false);
  for (double w = 0; w < 2 * kPi; w += kPi / 6)
  {
    const SPunkt s = i.p(1.0 + 0.25 * std::cos(w), 1.0 + 0.25 * std::sin(w), 0.05);
    kugel(i.cr, s.x, s.y, i.fw * 0.025, rgb(130, 125, 120));
  }
  for (double w : {0.2, 1.8, 3.4, 5.0})
  {
    const double c = std::cos(w), s = std::sin(w);
    // The log lies across the line from the fire: its ends are 0.2 to either side of the point at
    // distance 0.6, along (-s, c), which is at right angles to (c, s).
    linie(i, {{1.0 + 0.6 * c - 0.2 * s, 1.0 + 0.6 * s + 0.2 * c, 0.1}, {1.0 + 0.6 * c + 0.2 * s, 1.0 + 0.6 * s - 0.2 * c, 0.1}}, holz.mal(0.7), 9);
  }
  feuer(i, 1.0, 1.0, 1.2);
  rauch(i, 1.0, 1.0, 0.9, 1.0);
  laubbaum(i, 0.3, 0.3, 0.35, rgb(110, 140, 60));
  return true;
}

bool motivJeepsafari(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  quader(i, 0.2, 0.2, 1.6, 1.2, 0, 0.9, rgb(160, 130, 90));
  wandX(i, 1.6, 0.3, 1.1, 0, 0.75, rgb(60, 50, 40));
  giebeldach(i, 0.2, 0.2, 1.6, 1.2, 0.9, 0.4, rgb(120, 110, 100), rgb(160, 130, 90), true);
  // The jeeps are listed from back to front, as nothing else decides which one covers the other.
  jeep(i, 2.2, 1.0, 0.3);
  jeep(i, 1.4, 2.1, 0.3);
  jeep(i, 2.3, 2.3, 0.3);
  laubbaum(i, 2.7, 0.4, 0.45, rgb(110, 140, 60));
  return true;
}

bool motivBallon(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  haus(i, 0.2, 0.2, 1.0, 0.8, 0.7, rgb(210, 170, 110), rgb(150, 60, 40), 0.35);
  // The balloon on its ropes, striped, with its basket.
  const double bx = 1.7, by = 1.7;
  platte(i, bx - 0.25, by - 0.25, bx + 0.25, by + 0.25, 0.01, rgb(160, 130, 80));
  quader(i, bx - 0.12, by - 0.12, bx + 0.12, by + 0.12, 0.6, 0.85, rgb(140, 100, 60));
  const SPunkt k = i.p(bx, by, 2.6);
  const double r = i.fw * 0.42;
  for (auto [dx, dy] : {std::pair{-0.1, 0.1}, {0.1, -0.1}, {0.1, 0.1}})
    linie(i, {{bx + dx, by + dy, 0.85}, {bx + dx * 3, by + dy * 3, 1.8}}, rgb(80, 60, 40), 1);
  for (auto [dx, dy] : {std::pair{-1.0, 0.5}, {1.0, 0.5}})
    linie(i, {{bx, by, 0}, {bx + dx * 0.25, by + dy * 0.25, 0.6}}, rgb(80, 60, 40), 1);
  const SFarbe streifen[] = {rgb(230, 60, 50), rgb(250, 200, 40), rgb(40, 120, 200), rgb(250, 200, 40), rgb(230, 60, 50)};
  for (int s = 0; s < 5; ++s)
  {
    // The five stripes divide the width from -1 to 1 into steps of 0.4. Below the middle they run
    // together until they meet the mouth at 0.15 of their width.
    const double a0 = -1 + s * 0.4, a1 = a0 + 0.4;
    cairo_new_path(i.cr);
    cairo_move_to(i.cr, k.x + a0 * r, k.y);
    cairo_curve_to(i.cr, k.x + a0 * r, k.y - r * 1.35, k.x + a1 * r, k.y - r * 1.35, k.x + a1 * r, k.y);
    cairo_curve_to(i.cr, k.x + a1 * r * 0.8, k.y + r * 0.6, k.x + a1 * r * 0.2, k.y + r * 0.9, k.x + a1 * 0.15 * r, k.y + r * 1.1);
    cairo_line_to(i.cr, k.x + a0 * 0.15 * r, k.y + r * 1.1);
    cairo_curve_to(i.cr, k.x + a0 * r * 0.2, k.y + r * 0.9, k.x + a0 * r * 0.8, k.y + r * 0.6, k.x + a0 * r, k.y);
    cairo_close_path(i.cr);
    quelle(i.cr, streifen[s].mal(0.75 + 0.12 * s));
    cairo_fill(i.cr);
  }
  // Its shading as one round highlight.
  cairo_pattern_t * g = cairo_pattern_create_radial(k.x + r * 0.3, k.y - r * 0.5, r * 0.05, k.x, k.y - r * 0.2, r * 1.2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(i.cr, g);
  cairo_arc(i.cr, k.x, k.y - r * 0.1, r, 0, 2 * kPi);
  cairo_fill(i.cr);
  cairo_pattern_destroy(g);
  return true;
}

bool motivReitstall(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(170, 160, 100));
  haus(i, 0.2, 0.2, 1.6, 1.0, 0.9, rgb(170, 60, 40), rgb(90, 80, 70), 0.55);
  for (double x : {0.55, 1.0})
    wandY(i, 1.0, x, x + 0.3, 0, 0.6, rgb(240, 230, 210));
  // The paddock with its white rails, horses inside.
  platte(i, 0.3, 1.4, 2.8, 2.8, 0.005, rgb(190, 160, 110), false);
  zaun(i, 0.3, 1.4, 2.8, 1.4, 0, 0.35, weiss);
  zaun(i, 0.3, 1.4, 0.3, 2.8, 0, 0.35, weiss);
  // The horses stand between the two rails at the back, drawn above, and the two at the front,
  // drawn below, which puts two of them inside the paddock. The third stands outside by the
  // stable.
  pferd(i, 1.3, 2.0, rgb(120, 70, 40));
  pferd(i, 2.0, 2.4, rgb(60, 40, 30));
  pferd(i, 2.2, 0.7, rgb(200, 170, 130));
  zaun(i, 2.8, 1.4, 2.8, 2.8, 0, 0.35, weiss);
  zaun(i, 0.3, 2.8, 2.8, 2.8, 0, 0.35, weiss);
  return true;
}

bool motivWasserloch(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, savanne);
  // An irregular pond with reeds and rocks, an acacia, a hide.
  const SPunkt c = i.p(1.05, 1.05, 0.0);
  cairo_new_path(i.cr);
  for (int k = 0; k < 12; ++k)
  {
    // The distance from the centre varies between 0.62 and 0.74, which makes the bank uneven. The
    // seed is fixed, so the pond has the same shape in every picture.
    const double w = 2 * kPi * k / 12, r = 0.62 + 0.12 * hash01(5, k, 0);
    const SPunkt q = i.p(1.05 + r * std::cos(w), 1.05 + r * std::sin(w));
    k == 0 ? cairo_move_to(i.cr, q.x, q.y) : cairo_line_to(i.cr, q.x, q.y);
  }
  cairo_close_path(i.cr);
  cairo_pattern_t * g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, i.fw * 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.8, 0.3, 0.55, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.45, 0.3);
  cairo_set_source(i.cr, g);
  cairo_fill(i.cr);
  cairo_pattern_destroy(g);
  for (int k = 0; k < 14; ++k)
  {
    const double w = 2 * kPi * hash01(9, k, 0), r = 0.6 + 0.1 * hash01(9, k, 1);
    const double x = 1.05 + r * std::cos(w), y = 1.05 + r * std::sin(w);
    linie(i, {{x, y, 0}, {x + 0.03, y - 0.03, 0.35 + 0.2 * hash01(9, k, 2)}}, rgb(90, 120, 50), 1.5);
  }
  for (auto [x, y] : {std::pair{0.4, 1.7}, {1.7, 0.45}})
    kugel(i.cr, i.p(x, y).x, i.p(x, y).y - 3, i.fw * 0.06, rgb(150, 140, 125));
  haus(i, 1.55, 1.5, 1.95, 1.9, 0.45, holz, stroh, 0.3);
  // The acacia: a flat crown on a crooked trunk.
  const SPunkt s = i.p(0.3, 0.3), t = i.p(0.3, 0.3, 1.6);
  quelle(i.cr, rgb(90, 70, 50));
  cairo_set_line_width(i.cr, std::max(1.5, i.fw / 50));
  cairo_move_to(i.cr, s.x, s.y);
  cairo_curve_to(i.cr, s.x + 6, s.y - 20, t.x - 6, t.y + 20, t.x, t.y);
  cairo_stroke(i.cr);
  cairo_new_path(i.cr);
  ellipsenpfad(i.cr, t.x, t.y, i.fw * 0.32, i.fw * 0.08, 0, 2 * kPi);
  rundLicht(i.cr, t.x - i.fw * 0.3, t.x + i.fw * 0.3, rgb(100, 130, 50));
  return true;
}

// The deep sea: the seabed, glass and metal.
bool motivTauchstation(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  zylinder(i, 0.8, 0.8, 0.5, 0, 0.9, metall, rgb(120, 130, 140));
  for (double w : {0.3, 0.9, 1.5, 2.1, 2.7})
    bullauge(i, 0.8 + 0.5 * std::cos(w) * 0.72, 0.8 + 0.5 * std::sin(w) * 0.72, 0.5, 0.03);
  kuppel(i, 0.8, 0.8, 0.42, 0.9, rgb(150, 220, 235), true);
  // An airlock tube to a small dive chamber, bubbles.
  linie(i, {{1.2, 1.2, 0.3}, {1.55, 1.55, 0.3}}, metall.mal(0.8), 12);
  zylinder(i, 1.55, 1.55, 0.25, 0, 0.55, rgb(240, 200, 60));
  for (int k = 0; k < 5; ++k)
  {
    // Bubbles rise along one line, grow a little with height and step aside by 3 pixels on every
    // second one.
    const SPunkt b = i.p(1.6, 1.5, 0.8 + k * 0.25);
    cairo_arc(i.cr, b.x + (k % 2) * 3, b.y, 1.5 + k * 0.5, 0, 2 * kPi);
    quelle(i.cr, rgb(220, 240, 255).alpha(0.6));
    cairo_fill(i.cr);
  }
  return true;
}

bool motivKuppelhotel(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  zylinder(i, 1.5, 1.5, 1.25, 0, 0.25, metall);
  quader(i, 1.0, 1.0, 2.0, 2.0, 0.25, 1.8, rgb(230, 225, 210));
  fenster(i, 1.0, 1.0, 2.0, 2.0, 0.25, 1.8, 3, rgb(250, 225, 130), weiss, 0.25);
  // The glass comes after the hotel inside it and lets it show through.
  kuppel(i, 1.5, 1.5, 1.2, 0.25, rgb(150, 220, 235), true);
  return true;
}

bool motivUnterwasserhotel(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  // A tall tower of portholes and domed wings joined by tubes.
  linie(i, {{1.0, 1.0, 0.3}, {2.0, 2.0, 0.3}}, metall.mal(0.8), 16);
  // Both tubes are drawn first, because the domes and the tower cover their ends.
  linie(i, {{3.0, 1.0, 0.3}, {2.0, 2.0, 0.3}}, metall.mal(0.8), 16);
  zylinder(i, 1.0, 1.0, 0.55, 0, 0.3, metall);
  kuppel(i, 1.0, 1.0, 0.55, 0.3, rgb(150, 220, 235), true);
  zylinder(i, 3.0, 1.0, 0.55, 0, 0.3, metall);
  kuppel(i, 3.0, 1.0, 0.55, 0.3, rgb(150, 220, 235), true);
  zylinder(i, 2.2, 2.2, 0.75, 0, 3.6, rgb(120, 150, 170), rgb(90, 110, 130));
  for (int s = 0; s < 6; ++s)
    for (double w : {0.5, 1.0, 1.5, 2.0, 2.5})
      bullauge(i, 2.2 + 0.75 * std::cos(w) * 0.72, 2.2 + 0.75 * std::sin(w) * 0.72, 0.35 + s * 0.55, 0.035);
  kuppel(i, 2.2, 2.2, 0.7, 3.6, rgb(150, 220, 235), true);
  // This tube follows after the tower it leaves and before the dome it leads to, so its far end is
  // hidden by that one alone.
  linie(i, {{1.0, 3.0, 0.3}, {1.8, 2.6, 0.3}}, metall.mal(0.8), 16);
  zylinder(i, 1.0, 3.0, 0.5, 0, 0.3, metall);
  kuppel(i, 1.0, 3.0, 0.5, 0.3, rgb(150, 220, 235), true);
  return true;
}

bool motivMuschelbar(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  // A giant scallop standing open, the bar in front.
  const SPunkt b = i.p(0.45, 0.45, 0.1);
  const double r = i.fw * 0.38;
  cairo_new_path(i.cr);
  cairo_move_to(i.cr, b.x, b.y);
  for (int k = 0; k <= 10; ++k)
  {
    // Points on the ribs (w) alternate with points pushed out by about 6 % between them (ww),
    // which gives the shell its scalloped rim. The ribs drawn below end at the inner points.
    const double w = kPi + kPi * k / 10, ww = kPi + kPi * (k + 0.5) / 10;
    cairo_line_to(i.cr, b.x + std::cos(w) * r, b.y + std::sin(w) * r * 1.1);
    if (k < 10)
      cairo_line_to(i.cr, b.x + std::cos(ww) * r * 1.06, b.y + std::sin(ww) * r * 1.16);
  }
  cairo_close_path(i.cr);
  rundLicht(i.cr, b.x - r, b.x + r, rgb(250, 200, 190));
  quelle(i.cr, rgb(200, 130, 120).alpha(0.7));
  cairo_set_line_width(i.cr, 1);
  for (int k = 1; k < 10; ++k)
  {
    const double w = kPi + kPi * k / 10;
    cairo_move_to(i.cr, b.x, b.y);
    cairo_line_to(i.cr, b.x + std::cos(w) * r, b.y + std::sin(w) * r * 1.1);
  }
  cairo_stroke(i.cr);
  quader(i, 0.55, 0.3, 0.75, 0.8, 0, 0.35, rgb(120, 200, 210), rgb(240, 230, 220));
  for (double y : {0.4, 0.7})
    zylinder(i, 0.88, y, 0.05, 0, 0.22, metall);
  const SPunkt p = i.p(0.65, 0.5, 0.5);
  kugel(i.cr, p.x, p.y, i.fw * 0.04, rgb(250, 250, 245));
  return true;
}

bool motivAlgenrestaurant(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  zylinder(i, 1.0, 1.0, 0.75, 0, 0.5, metall);
  for (double w : {0.2, 0.8, 1.4, 2.0, 2.6})
    bullauge(i, 1.0 + 0.75 * std::cos(w) * 0.72, 1.0 + 0.75 * std::sin(w) * 0.72, 0.25, 0.035);
  tisch(i, 1.0, 1.0, rgb(250, 250, 240));
  // The table stands inside and is drawn before the glass.
  kuppel(i, 1.0, 1.0, 0.7, 0.5, rgb(140, 230, 180), true);
  // Kelp swaying around.
  for (int k = 0; k < 9; ++k)
  {
    const double w = 2 * kPi * k / 9 + 0.3, x = 1.0 + 0.9 * std::cos(w), y = 1.0 + 0.9 * std::sin(w);
    // Plants that would leave the plot of two fields are skipped, so fewer than nine may appear.
    if (x < 0.1 || y < 0.1 || x > 1.9 || y > 1.9)
      continue;
    const SPunkt a = i.p(x, y), e = i.p(x, y, 1.2 + 0.5 * hash01(3, k, 0));
    cairo_move_to(i.cr, a.x, a.y);
    cairo_curve_to(i.cr, a.x - 8, a.y - (a.y - e.y) * 0.3, a.x + 8, a.y - (a.y - e.y) * 0.7, e.x, e.y);
    quelle(i.cr, rgb(60, 150 + k * 6, 70));
    cairo_set_line_width(i.cr, std::max(1.5, i.fw / 45));
    cairo_stroke(i.cr);
  }
  return true;
}

bool motivKorallengarten(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(120, 130, 120));
  platte(i, 1.3, 0.0, 1.7, 3.0, 0.005, rgb(200, 190, 160), false);
  const SFarbe farben[] = {rgb(250, 110, 90), rgb(240, 170, 60), rgb(190, 90, 200), rgb(250, 140, 170), rgb(90, 200, 190)};
  for (int k = 0; k < 26; ++k)
  {
    const double x = 0.2 + 2.6 * hash01(41, k, 0), y = 0.2 + 2.6 * hash01(41, k, 1);
    // The strip around the path from 1.3 to 1.7 stays free with a margin of 0.1. Corals that fall
    // into it are dropped and not moved, so at most 26 appear.
    if (x > 1.2 && x < 1.8)
      continue;
    koralle(i, x, y, 0.6 + 0.6 * hash01(41, k, 2), farben[k % 5], k % 3);
  }
  zylinder(i, 1.5, 2.3, 0.45, 0, 0.15, metall);
  kuppel(i, 1.5, 2.3, 0.42, 0.15, rgb(150, 220, 235), true);
  for (int k = 0; k < 4; ++k)
  {
    const SPunkt f = i.p(0.6 + k * 0.6, 0.5 + k * 0.4, 1.3 + 0.3 * (k % 2));
    fisch(i.cr, f.x, f.y, i.fw * 0.09, farben[(k + 1) % 5], k % 2);
  }
  return true;
}

bool motivAquarium(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  // A big glass box with fish inside, on a metal base, a domed entrance.
  quader(i, 0.3, 0.3, 2.7, 2.2, 0, 0.25, metall);
  platte(i, 0.35, 0.35, 2.65, 2.15, 0.25, rgb(230, 210, 160));
  for (int k = 0; k < 8; ++k)
    koralle(i, 0.5 + 2.0 * hash01(7, k, 0), 0.5 + 1.5 * hash01(7, k, 1), 0.5, rgb(240, 120 + k * 10, 100), k % 3);
  const SFarbe farben[] = {rgb(250, 200, 40), rgb(250, 120, 40), rgb(80, 180, 250), rgb(250, 250, 250)};
  // The fish get random places and heights inside the tank: up to 2.0 above the ground, below the
  // lid at 2.3.
  for (int k = 0; k < 10; ++k)
  {
    const SPunkt f = i.p(0.5 + 2.0 * hash01(8, k, 0), 0.5 + 1.6 * hash01(8, k, 1), 0.6 + 1.4 * hash01(8, k, 2));
    fisch(i.cr, f.x, f.y, i.fw * 0.08, farben[k % 4], k % 2);
  }
  // The two front panes and the lid are translucent and follow after everything inside, so corals
  // and fish are seen through them.
  pfad(i.cr, {i.p(0.3, 2.2, 0.25), i.p(2.7, 2.2, 0.25), i.p(2.7, 2.2, 2.3), i.p(0.3, 2.2, 2.3)});
  quelle(i.cr, rgb(120, 200, 230).alpha(0.35));
  cairo_fill(i.cr);
  pfad(i.cr, {i.p(2.7, 2.2, 0.25), i.p(2.7, 0.3, 0.25), i.p(2.7, 0.3, 2.3), i.p(2.7, 2.2, 2.3)});
  quelle(i.cr, rgb(160, 220, 240).alpha(0.3));
  cairo_fill(i.cr);
  platte(i, 0.3, 0.3, 2.7, 2.2, 2.3, rgb(160, 220, 240).alpha(0.3), false);
  for (auto [a, b] : {std::pair{std::array<double, 2>{0.3, 2.2}, std::array<double, 2>{2.7, 2.2}}, {{2.7, 2.2}, {2.7, 0.3}}})
  {
    linie(i, {{a[0], a[1], 2.3}, {b[0], b[1], 2.3}}, metall, 3);
    linie(i, {{b[0], b[1], 0.25}, {b[0], b[1], 2.3}}, metall, 3);
  }
  linie(i, {{0.3, 2.2, 0.25}, {0.3, 2.2, 2.3}}, metall, 3);
  linie(i, {{0.3, 0.3, 2.3}, {0.3, 2.2, 2.3}, {2.7, 2.2, 2.3}, {2.7, 0.3, 2.3}, {0.3, 0.3, 2.3}}, metall, 2);
  zylinder(i, 1.5, 2.6, 0.3, 0, 0.1, metall);
  kuppel(i, 1.5, 2.6, 0.28, 0.1, rgb(150, 220, 235), true);
  return true;
}

bool motivTiefseebad(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  quader(i, 0.3, 0.6, 2.7, 2.4, 0, 0.2, metall);
  wasserflaeche(i, 0.5, 0.9, 2.5, 2.1, 0.21, rgb(60, 210, 220), false);
  // A glass barrel vault over the pool.
  const double ym = 1.5, r = 0.9, z0 = 0.2, hz = 1.35;
  const int boegen = 12; // the vault's segments
  // A point on the arch at position x. k runs from 0, at the foot nearer to the viewer, to boegen
  // at the far foot; half of boegen is the crown, 1.35 above the base.
  auto profil = [&](double x, int k) {
    const double t = kPi * k / boegen;
    return i.p(x, ym + r * std::cos(t), z0 + hz * std::sin(t));
  };
  // Counting down paints the panes from the far side to the near one, so the nearer glass lies
  // over the farther.
  for (int k = boegen - 1; k >= 0; --k)
  {
    pfad(i.cr, {profil(0.3, k), profil(2.7, k), profil(2.7, k + 1), profil(0.3, k + 1)});
    quelle(i.cr, rgb(150, 220, 235).alpha(0.18 + 0.2 * std::abs(std::cos(kPi * (k + 0.5) / boegen))));
    cairo_fill(i.cr);
  }
  for (double x : {0.3, 0.9, 1.5, 2.1, 2.7})
  {
    cairo_new_path(i.cr);
    for (int k = 0; k <= boegen; ++k)
    {
      const SPunkt q = profil(x, k);
      k == 0 ? cairo_move_to(i.cr, q.x, q.y) : cairo_line_to(i.cr, q.x, q.y);
    }
    quelle(i.cr, rgb(220, 240, 245).alpha(0.8));
    cairo_set_line_width(i.cr, std::max(1.0, i.fw / 80));
    cairo_stroke(i.cr);
  }
  cairo_new_path(i.cr);
  for (int k = 0; k <= boegen; ++k)
  {
    // The arch at x = 2.7 once more, now closed and filled as the glass of the end wall that faces
    // the viewer.
    const SPunkt q = profil(2.7, k);
    k == 0 ? cairo_move_to(i.cr, q.x, q.y) : cairo_line_to(i.cr, q.x, q.y);
  }
  cairo_close_path(i.cr);
  quelle(i.cr, rgb(170, 230, 240).alpha(0.3));
  cairo_fill(i.cr);
  return true;
}

bool motivUbootanleger(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, meeresgrund);
  quader(i, 0.3, 0.3, 1.3, 1.3, 0, 0.3, metall);
  kuppel(i, 0.8, 0.8, 0.55, 0.3, rgb(150, 220, 235), true);
  quader(i, 1.3, 1.6, 2.9, 2.2, 0, 0.25, metall.mal(0.9));
  // The tube bends at (1.0, 1.9) to reach the quay. Its points carry a height of 0.2, so it runs
  // level above the ground.
  linie(i, {{1.0, 1.3, 0.2}, {1.0, 1.9, 0.2}, {1.3, 1.9, 0.2}}, metall.mal(0.8), 14);
  // The yellow submarine at the dock.
  rumpf(i, 2.1, 2.55, 1.5, 0.22, 0.1, rgb(250, 200, 40));
  quader(i, 2.0, 2.45, 2.3, 2.62, 0.5, 0.8, rgb(250, 200, 40));
  for (double x : {1.7, 2.0, 2.4})
    bullauge(i, x, 2.72, 0.35, 0.025);
  return true;
}

bool motivWrack(const SIso & i, const std::string & /*m*/, double n, const SPalette & /*pal*/)
{
  grundflaeche(i, n, rgb(150, 150, 120));
  // A wooden hull, broken and heeled over, a fallen mast, a chest.
  const SFarbe planken = rgb(110, 80, 50);
  pfad(i.cr, {i.p(0.2, 0.7, 0), i.p(1.6, 0.5, 0), i.p(1.9, 0.8, 0.3), i.p(1.6, 1.3, 0.7), i.p(0.4, 1.4, 0.8), i.p(0.2, 1.0, 0.4)});
  flaecheMitKante(i.cr, planken.mal(0.6));
  pfad(i.cr, {i.p(0.3, 1.5, 0), i.p(1.5, 1.5, 0), i.p(1.9, 1.0, 0.1), i.p(1.6, 1.3, 0.7), i.p(0.4, 1.4, 0.8)});
  // The near side of the hull lies over the dark inside drawn before it; both share the upper edge
  // from (1.6, 1.3) to (0.4, 1.4).
  flaecheMitKante(i.cr, planken);
  for (double t = 0.15; t < 0.8; t += 0.15)
    linie(i, {{0.3 + t * 0.1, 1.5 - t * 0.1, t}, {1.5 + t * 0.1, 1.5 - t * 0.25, t * 0.9}}, planken.mal(0.6), 1);
  pfad(i.cr, {i.p(0.9, 1.5, 0), i.p(1.2, 1.5, 0), i.p(1.2, 1.45, 0.4), i.p(0.95, 1.45, 0.45)});
  flaecheMitKante(i.cr, rgb(20, 30, 40));
  linie(i, {{1.0, 1.0, 0.7}, {1.4, 0.2, 1.9}}, planken.mal(0.8), 5);
  quader(i, 1.55, 1.55, 1.8, 1.75, 0, 0.18, rgb(130, 80, 40), rgb(220, 180, 60));
  for (int k = 0; k < 6; ++k)
  {
    const SPunkt b = i.p(1.2, 0.4, 1.0 + k * 0.25);
    cairo_arc(i.cr, b.x + (k % 2) * 3, b.y, 1.5 + k * 0.4, 0, 2 * kPi);
    quelle(i.cr, rgb(220, 240, 255).alpha(0.6));
    cairo_fill(i.cr);
  }
  koralle(i, 0.3, 0.3, 0.6, rgb(250, 120, 100), 1);
  koralle(i, 1.8, 0.3, 0.5, rgb(190, 90, 200), 0);
  return true;
}

// Finds the drawing function for the name. False means that the name is unknown and nothing was
// drawn, so the caller can still draw something else; the functions in the table all return true.
bool motiv(const SIso & i, const std::string & m, double n, const SPalette & pal)
{
  // A new motif needs its entry here. Two names may lead to the same function, as with the lodges,
  // which is why the name is passed on to it.
  static const std::map<std::string, TMotiv> motive{
      {"flughafen", &motivFlughafen},
      {"information", &motivInformation},
      {"turm", &motivTurm},
      {"strandhuette", &motivStrandhuette},
      {"bungalows", &motivBungalows},
      {"strandhotel", &motivStrandhotel},
      {"luxushotel", &motivLuxushotel},
      {"imbiss", &motivImbiss},
      {"eisdiele", &motivEisdiele},
      {"fischrestaurant", &motivFischrestaurant},
      {"strandbar", &motivStrandbar},
      {"massage", &motivMassage},
      {"sauna", &motivSauna},
      {"sonnendeck", &motivSonnendeck},
      {"minigolf", &motivMinigolf},
      {"disko", &motivDisko},
      {"rutsche", &motivRutsche},
      {"surfschule", &motivSurfschule},
      {"tauchschule", &motivTauchschule},
      {"segelschule", &motivSegelschule},
      {"tennis", &motivTennis},
      {"volleyball", &motivVolleyball},
      {"leuchtturm", &motivLeuchtturm},
      {"zeltlager", &motivZeltlager},
      {"safarilodge", &motivSafarilodge},
      {"luxuslodge", &motivSafarilodge},
      {"grill", &motivGrill},
      {"buschrestaurant", &motivBuschrestaurant},
      {"teehaus", &motivTeehaus},
      {"aussicht", &motivAussicht},
      {"lagerfeuer", &motivLagerfeuer},
      {"jeepsafari", &motivJeepsafari},
      {"ballon", &motivBallon},
      {"reitstall", &motivReitstall},
      {"wasserloch", &motivWasserloch},
      {"tauchstation", &motivTauchstation},
      {"kuppelhotel", &motivKuppelhotel},
      {"unterwasserhotel", &motivUnterwasserhotel},
      {"muschelbar", &motivMuschelbar},
      {"algenrestaurant", &motivAlgenrestaurant},
      {"korallengarten", &motivKorallengarten},
      {"aquarium", &motivAquarium},
      {"tiefseebad", &motivTiefseebad},
      {"ubootanleger", &motivUbootanleger},
      {"wrack", &motivWrack},
  };
  const auto motivDesNamens = motive.find(m);
  return motivDesNamens != motive.end() && motivDesNamens->second(i, m, n, pal);
}

// A building type's motif: in the building picture the plot fills the picture's width and its ground
// line lies on the picture's bottom; an icon (felder= the type's extent) fits the motif and its
// height (hoehe=, in diamond heights above the plot's top corner) into the picture.
bool gebaeudeMotiv(cairo_t * cr, const SEintrag & e, const std::string & name)
{
  const std::uint32_t saat = saatAus(e.pfad);
  const SPalette pal = palette(e.text("palette", "strand"), saat);
  const double B = std::max(1, e.ganz("felder_b", 1));
  // felder defaults to felder_b. A building picture thus needs felder_b alone, while an icon can
  // show a type with another extent.
  const double n = std::max(1, e.ganz("felder", static_cast<int>(B)));
  const double W = e.breite, H = e.hoehe;
  SIso i{cr, W / 2, 0, W / n, 0};
  // For the building picture: with n = 2, W = 300, H = 300 and feld_h = 88 the plot's top corner
  // lies at 300 - 1 - 176 = 123, its bottom corner at 299, and 123 pixels remain above for what
  // rises there.
  if (n == B && e.werte.count("feld_h"))
  {
    i.fh = e.zahl("feld_h", i.fw / 2);
    i.oy = H - 1 - n * i.fh;
  }
  else
  {
    const double hoehe = std::max(0.0, e.zahl("hoehe", 1.0)), verhaeltnis = 88.0 / 150.0;
    // The smaller of two scales: the width has to hold n fields, the height n + hoehe diamonds.
    // Four pixels in each direction stay free as a margin.
    i.fw = std::min((W - 4) / n, (H - 4) / ((n + hoehe) * verhaeltnis));
    i.fh = i.fw * verhaeltnis;
    // Centres plot and height together, then goes down by the height to reach the plot's top
    // corner. With H = 100, n = 1, hoehe = 1 and fh = 40 the corner lies at 10 + 40 = 50.
    i.oy = (H - (n + hoehe) * i.fh) / 2 + hoehe * i.fh;
  }
  // The motifs change line widths and caps freely; the saved state brings the context back as it
  // was.
  cairo_save(cr);
  const bool gut = motiv(i, name, n, pal);
  cairo_restore(cr);
  return gut;
}

void gebaeude(cairo_t * cr, const SEintrag & e)
{
  if (e.werte.count("motiv"))
  {
    // With an unknown name nothing has been drawn yet, so the plain house below starts on an empty
    // surface and the recipe still gets a picture.
    if (gebaeudeMotiv(cr, e, e.text("motiv")))
      return;
    std::cerr << e.herkunft << ": unbekanntes Motiv \"" << e.text("motiv") << "\", als Haus gezeichnet\n";
  }
  const double B = std::max(1, e.ganz("felder_b", 1)), T = std::max(1, e.ganz("felder_t", 1));
  const double W = e.breite, H = e.hoehe;
  const std::uint32_t saat = saatAus(e.pfad);
  SPalette pal = palette(e.text("palette", "strand"), saat);
  // A colour from the recipe replaces the palette's choice; without the key, or with an unreadable
  // value, the palette's colour stays.
  pal.wand = farbeAus(e, "wand", pal.wand);
  pal.dach = farbeAus(e, "dach", pal.dach);
  const std::string dachArt = e.text("dachform", "giebel");
  const int stockwerke = std::max(1, e.ganz("stockwerke", 2));
  const int stufen = std::max(1, e.ganz("stufen", 1));
  // Without stufe= the building is finished. With stufen=4, stage 0 is the site, 1 and 2 have a
  // third and two thirds of the walls, and 3 has full walls and the roof.
  const int stufe = std::clamp(e.ganz("stufe", stufen - 1), 0, stufen - 1);
  // feld_h: the height of one field's diamond for a field 2 W / (B + T) wide; by default half its width.
  const double fw = 2 * W / (B + T), fh = e.zahl("feld_h", fw / 2);
  // Ground diamond: bottom, right, top, left.
  const SPunkt u{T * fw / 2, H - 1}, r{W, H - 1 - B * fh / 2}, o{B * fw / 2, H - 1 - (B + T) * fh / 2}, l{0, H - 1 - T * fh / 2};
  // The building stands inset from the plot edges.
  const double ein = 0.12;
  // Moves a corner 12 % of the way towards the centre of the plot.
  auto innen = [&](SPunkt p) { return SPunkt{p.x + ((W / 2) - p.x) * ein, p.y + ((u.y + o.y) / 2 - p.y) * ein}; };
  const SPunkt iu = innen(u), ir = innen(r), io = innen(o), il = innen(l);
  // Plot.
  vieleck(cr, {u, r, o, l});
  quelle(cr, pal.sockel.alpha(0.55));
  cairo_fill(cr);
  const double etage = fh * 1.05;
  // Roofs rise above the walls; everything must stay inside the picture.
  const double dachHoehe = dachArt == "flach" ? 0 : dachArt == "kuppel" ? (ir.x - il.x) * 0.45 : fh * 1.5;
  // The walls are limited so that the roof still ends 2 pixels below the picture's top. They keep
  // at least 0.6 of a storey, even where the picture is too low for that.
  const double vollHoehe = std::max(etage * 0.6, std::min(etage * stockwerke, io.y - 2 - dachHoehe));
  // A single stage counts as finished; the case of its own also avoids dividing by zero.
  const double anteil = stufen == 1 ? 1.0 : static_cast<double>(stufe) / (stufen - 1);
  const double hoehe = vollHoehe * anteil;
  if (anteil <= 0.0)
  {
    // Building site: pegs at the corners and a foundation outline.
    vieleck(cr, {iu, ir, io, il});
    quelle(cr, rgb(150, 120, 90));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    quelle(cr, rgb(240, 200, 40));
    const double strich[] = {4, 3};
    cairo_set_dash(cr, strich, 2, 0);
    // The fill above used up the path, so the outline is laid again for the dashed string.
    vieleck(cr, {iu, ir, io, il});
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const SPunkt & p : {iu, ir, io, il})
    {
      quelle(cr, rgb(110, 70, 40));
      cairo_rectangle(cr, p.x - 1, p.y - 8, 2, 8);
      cairo_fill(cr);
    }
    return;
  }
  auto hoch = [&](SPunkt p, double z) { return SPunkt{p.x, p.y - z}; };
  // Left face (il-iu) shaded, right face (iu-ir) lit.
  vieleck(cr, {il, iu, hoch(iu, hoehe), hoch(il, hoehe)});
  flaecheMitKante(cr, pal.wand.mal(0.72));
  vieleck(cr, {iu, ir, hoch(ir, hoehe), hoch(iu, hoehe)});
  flaecheMitKante(cr, pal.wand.mal(0.93));
  // Windows on both faces, storey by storey.
  const bool rund = e.text("palette") == "tiefsee";
  // Draws the windows of one wall whose foot runs from a to bb. dunkel is the shade of the wall
  // and also tells which wall it is, since the lit one alone gets a door.
  auto fenster = [&](SPunkt a, SPunkt bb, double dunkel) {
    const double laenge = std::hypot(bb.x - a.x, bb.y - a.y);
    const int n = std::max(1, static_cast<int>(laenge / (fw * 0.35)));
    for (int s = 0; s < stockwerke; ++s)
    {
      const double z0 = etage * s + etage * 0.3, z1 = z0 + etage * 0.45;
      // A row whose upper edge would stand above the wall is left out together with all higher
      // ones. A half-built house thus shows just the storeys it already has.
      if (z1 > hoehe)
        break;
      for (int i = 0; i < n; ++i)
      {
        const double t0 = (i + 0.3) / n, t1 = (i + 0.7) / n;
        const SPunkt p0{a.x + (bb.x - a.x) * t0, a.y + (bb.y - a.y) * t0};
        const SPunkt p1{a.x + (bb.x - a.x) * t1, a.y + (bb.y - a.y) * t1};
        // dunkel is 1.0 on the lit wall and 0.75 on the shaded one. On the lit wall the middle
        // place of the ground floor becomes the door, which reaches down to the ground.
        if (s == 0 && i == n / 2 && dunkel > 0.8)
        {
          // The door on the lit face.
          vieleck(cr, {hoch(p0, 0), hoch(p1, 0), hoch(p1, z1), hoch(p0, z1)});
          flaecheMitKante(cr, pal.rahmen.mal(0.5));
          continue;
        }
        if (rund)
        {
          // Under the deep-sea palette the windows are upright ovals: a circle drawn under a
          // matrix stretched by 1.3 in height.
          cairo_save(cr);
          cairo_translate(cr, (p0.x + p1.x) / 2, (p0.y + p1.y) / 2 - (z0 + z1) / 2);
          cairo_scale(cr, 1, 1.3);
          cairo_arc(cr, 0, 0, std::abs(p1.x - p0.x) * 0.45, 0, 2 * kPi);
          cairo_restore(cr);
        }
        else
          vieleck(cr, {hoch(p0, z0), hoch(p1, z0), hoch(p1, z1), hoch(p0, z1)});
        cairo_pattern_t * glas = cairo_pattern_create_linear(0, p0.y - z1, 0, p0.y - z0);
        const SFarbe g = pal.fenster.mal(dunkel);
        cairo_pattern_add_color_stop_rgb(glas, 0, std::min(1.0, g.r * 1.5), std::min(1.0, g.g * 1.4), std::min(1.0, g.b * 1.3));
        cairo_pattern_add_color_stop_rgb(glas, 1, g.r * 0.7, g.g * 0.7, g.b * 0.7);
        cairo_set_source(cr, glas);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glas);
        quelle(cr, pal.rahmen.alpha(0.9));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
    }
  };
  fenster(il, iu, 0.75);
  fenster(iu, ir, 1.0);
  const SPunkt du = hoch(iu, hoehe), dr = hoch(ir, hoehe), dO = hoch(io, hoehe), dl = hoch(il, hoehe);
  if (anteil < 1.0)
  {
    // Unfinished: open top and scaffolding poles.
    vieleck(cr, {du, dr, dO, dl});
    quelle(cr, rgb(150, 130, 110));
    cairo_fill(cr);
    quelle(cr, rgb(170, 120, 60));
    cairo_set_line_width(cr, 1.2);
    for (const SPunkt & p : {il, iu, ir})
    {
      // The poles start one pixel below the foot of the wall and rise 6 pixels above its top.
      cairo_move_to(cr, p.x, p.y + 1);
      cairo_line_to(cr, p.x, p.y - hoehe - 6);
    }
    // A plank every half storey along both visible walls, up to just above their upper edge.
    for (double z = etage * 0.5; z < hoehe + 4; z += etage * 0.5)
    {
      cairo_move_to(cr, il.x, il.y - z);
      cairo_line_to(cr, iu.x, iu.y - z);
      cairo_line_to(cr, ir.x, ir.y - z);
    }
    cairo_stroke(cr);
    return;
  }
  // Roof.
  const SFarbe dach = pal.dach;
  if (dachArt == "flach")
  {
    vieleck(cr, {du, dr, dO, dl});
    flaecheMitKante(cr, dach.mal(1.05));
    auto in2 = [&](SPunkt p) { return SPunkt{p.x + ((du.x + dO.x) / 2 - p.x) * 0.12, p.y + ((du.y + dO.y) / 2 - p.y) * 0.12}; };
    vieleck(cr, {in2(du), in2(dr), in2(dO), in2(dl)});
    flaecheMitKante(cr, dach.mal(0.85));
  }
  else if (dachArt == "kuppel")
  {
    const double cx = (dl.x + dr.x) / 2, cy = (du.y + dO.y) / 2;
    const double rx = (dr.x - dl.x) / 2 * 0.9, ry = (du.y - dO.y) / 2 * 0.9;
    vieleck(cr, {du, dr, dO, dl});
    flaecheMitKante(cr, pal.wand.mal(1.05));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, rx);
    cairo_pattern_t * p = cairo_pattern_create_radial(-0.35, -0.5, 0.05, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, dach.r, dach.g, dach.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, dach.r * 0.5, dach.g * 0.5, dach.b * 0.6, 0.9);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    // The first arc is the round upper half. The second scale flattens the lower half to the
    // ellipse of the base; points already in the path keep their place when the matrix changes, so
    // the two halves form one outline.
    cairo_scale(cr, 1, ry / rx);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  else if (dachArt == "zelt" || dachArt == "stroh")
  {
    // A pyramid roof (thatch in the safari), overhanging the walls.
    const double ueber = 1.12;
    // Moves a corner of the wall's top away from the middle by 12 %, which makes the eaves stand
    // out beyond the walls.
    auto aus = [&](SPunkt p) { return SPunkt{(du.x + dO.x) / 2 + (p.x - (du.x + dO.x) / 2) * ueber, (du.y + dO.y) / 2 + (p.y - (du.y + dO.y) / 2) * ueber}; };
    const SPunkt spitze{(du.x + dO.x) / 2, (du.y + dO.y) / 2 - fh * 1.4};
    vieleck(cr, {aus(dl), aus(du), spitze});
    flaecheMitKante(cr, dach.mal(0.72));
    vieleck(cr, {aus(du), aus(dr), spitze});
    flaecheMitKante(cr, dach.mal(1.0));
    if (dachArt == "stroh")
    {
      quelle(cr, dach.mal(0.6).alpha(0.5));
      cairo_set_line_width(cr, 0.7);
      for (int i = 1; i < 10; ++i)
      {
        const double t = i / 10.0;
        for (const SPunkt & p : {aus(dl), aus(du), aus(dr)})
        {
          cairo_move_to(cr, spitze.x, spitze.y);
          (void)t;
          // The straws end along the eaves, going from the left and from the right corner towards
          // the front one. For the front corner itself the end does not move, so those lines trace
          // the edge between the two slopes.
          cairo_line_to(cr, p.x + (aus(du).x - p.x) * t, p.y + (aus(du).y - p.y) * t);
        }
      }
      cairo_stroke(cr);
    }
  }
  else
  {
    // Gable roof with its ridge along the longer side.
    const double first = fh * 1.1;
    const double ueber = 1.08;
    auto aus = [&](SPunkt p) { return SPunkt{(du.x + dO.x) / 2 + (p.x - (du.x + dO.x) / 2) * ueber, (du.y + dO.y) / 2 + (p.y - (du.y + dO.y) / 2) * ueber}; };
    const SPunkt a = aus(du), b = aus(dr), c = aus(dO), d = aus(dl);
    // With felder_b at least as large as felder_t the gable shows on the shaded left wall and the
    // bright slope on the right. Otherwise it is the other way round, and the gable takes the
    // colour of the lit wall.
    if (B >= T)
    {
      // Ridge from the middle of l-u to the middle of o-r.
      const SPunkt m1{(d.x + a.x) / 2, (d.y + a.y) / 2 - first}, m2{(c.x + b.x) / 2, (c.y + b.y) / 2 - first};
      vieleck(cr, {d, a, m1});
      flaecheMitKante(cr, pal.wand.mal(0.72));
      vieleck(cr, {a, b, m2, m1});
      flaecheMitKante(cr, dach.mal(1.0));
    }
    else
    {
      const SPunkt m1{(d.x + c.x) / 2, (d.y + c.y) / 2 - first}, m2{(a.x + b.x) / 2, (a.y + b.y) / 2 - first};
      vieleck(cr, {d, a, m2, m1});
      flaecheMitKante(cr, dach.mal(0.75));
      vieleck(cr, {a, b, m2});
      flaecheMitKante(cr, pal.wand.mal(0.93));
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// People and vehicles: sheets of cells, one row per direction (0, 45, ... 315 degrees, 0 = north-east
// on screen, turning clockwise), one column per frame of the movement.
void mensch(cairo_t * cr, const SEintrag & e, double cw, double ch, int richtung, int bild, int bilder)
{
  const SFarbe haut = farbeAus(e, "haut", rgb(236, 188, 150));
  const SFarbe hemd = farbeAus(e, "oberteil", rgb(230, 90, 70));
  const SFarbe hose = farbeAus(e, "hose", rgb(50, 70, 120));
  const SFarbe haar = farbeAus(e, "haar", rgb(90, 60, 30));
  const bool hut = e.text("hut") == "ja";
  const double w = (richtung * 45.0 + 45.0) * kPi / 180.0; // screen angle: 0 = right
  const double sx = std::cos(w), sy = std::sin(w);           // walking direction on screen
  // One full swing over the frames: with bilder=4 the values are 0, 1, 0 and -1. A single frame
  // stands still.
  const double phase = bilder > 1 ? std::sin(2 * kPi * bild / bilder) : 0.0;
  const double fx = cw / 2, fy = ch * 0.95;
  // The measures of the body are made for a cell 40 pixels high and scale with the real height.
  const double s = ch / 40.0;
  schatten(cr, fx, fy, 6 * s, 2.2 * s, 0.35);
  const double seit = std::abs(sx);              // 1 = seen from the side
  const double breite = (5.0 - 1.6 * seit) * s; // shoulders narrower from the side
  // The threshold lies slightly above 0, so somebody walking exactly sideways does not count as
  // facing the viewer, whatever the rounding of the sine.
  const bool vonVorn = sy > 0.1;                 // facing the viewer
  // Legs swing along the walking direction.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.6 * s);
  for (int bein = -1; bein <= 1; bein += 2)
  {
    // bein is -1 or 1, so the legs swing against each other. The foot moves along the walking
    // direction, vertically by less than half as much because the ground is seen at a slant.
    const double schwung = bein * phase * 3.2 * s;
    quelle(cr, hose.mal(bein < 0 ? 0.85 : 1.0));
    cairo_move_to(cr, fx + bein * breite * 0.35, fy - 13 * s);
    cairo_line_to(cr, fx + bein * breite * 0.3 * (1 - seit) + schwung * sx, fy - 1.5 * s + schwung * sy * 0.4);
    cairo_stroke(cr);
  }
  // Arms behind the body when seen from the front, in front otherwise.
  auto arme = [&]() {
    cairo_set_line_width(cr, 2.0 * s);
    for (int arm = -1; arm <= 1; arm += 2)
    {
      // The minus sign swings each arm against the leg on the same side.
      const double schwung = -arm * phase * 2.6 * s;
      quelle(cr, haut.mal(0.9));
      cairo_move_to(cr, fx + arm * breite * 0.95, fy - 23 * s);
      cairo_line_to(cr, fx + arm * breite * 1.05 + schwung * sx, fy - 15 * s + schwung * sy * 0.3);
      cairo_stroke(cr);
    }
  };
  if (vonVorn)
    arme();
  // Body with a light from the upper left.
  cairo_pattern_t * p = cairo_pattern_create_linear(fx - breite, 0, fx + breite, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, hemd.r * 1.2), std::min(1.0, hemd.g * 1.2), std::min(1.0, hemd.b * 1.2));
  cairo_pattern_add_color_stop_rgb(p, 1, hemd.r * 0.65, hemd.g * 0.65, hemd.b * 0.65);
  cairo_set_source(cr, p);
  cairo_move_to(cr, fx - breite, fy - 24 * s);
  cairo_line_to(cr, fx + breite, fy - 24 * s);
  cairo_line_to(cr, fx + breite * 0.8, fy - 12 * s);
  cairo_line_to(cr, fx - breite * 0.8, fy - 12 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (!vonVorn)
    arme();
  // Head, hair (a cap of hair from behind, a fringe from the front).
  const double kx = fx + sx * 0.6 * s, ky = fy - 28.5 * s;
  // The head is shifted a little towards the walking direction; hair, eyes and hat all take their
  // place from kx and ky and follow it.
  kugel(cr, kx, ky, 4.0 * s, haut);
  quelle(cr, haar);
  if (vonVorn)
  {
    // An open arc is closed by a straight line when it is filled. The hair therefore covers the
    // part above the brow and leaves the face free.
    cairo_arc(cr, kx, ky - 0.8 * s, 4.1 * s, kPi * 1.05, kPi * 1.95);
    cairo_fill(cr);
    quelle(cr, rgb(40, 30, 30));
    // Both eyes lie in one path. The line that Cairo draws between the two arcs encloses no area,
    // so the fill shows just the two dots; they move with the walking direction.
    cairo_arc(cr, kx - 1.4 * s + sx * 1.2 * s, ky + 0.3 * s, 0.5 * s, 0, 2 * kPi);
    cairo_arc(cr, kx + 1.4 * s + sx * 1.2 * s, ky + 0.3 * s, 0.5 * s, 0, 2 * kPi);
    cairo_fill(cr);
  }
  else
  {
    cairo_arc(cr, kx, ky - 0.2 * s, 4.15 * s, 0, 2 * kPi);
    cairo_fill(cr);
  }
  if (hut)
  {
    quelle(cr, farbeAus(e, "hutfarbe", rgb(240, 230, 200)));
    cairo_save(cr);
    cairo_translate(cr, kx, ky - 3.2 * s);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 6 * s, 0, 2 * kPi);
    // The ellipse of the brim is already in the path; restoring the matrix here returns to normal
    // coordinates for the crown of the hat.
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_arc(cr, kx, ky - 3.6 * s, 3.2 * s, kPi, 2 * kPi);
    cairo_fill(cr);
  }
}

// An extruded ground polygon (points on the ground in cell units, turned by w, seen isometrically):
// visible sides first, the top last.
void prisma(cairo_t * cr, double mx, double my, double skala, double w, const std::vector<SPunkt> & grund, double z0,
            double z1, const SFarbe & seite, const SFarbe & oben)
{
  // Turns the point by w around the origin, then projects it: a unit along the turned x axis goes
  // skala to the right and half of that down. Heights are measured in the same units.
  auto proj = [&](SPunkt p, double z) {
    const double x = p.x * std::cos(w) - p.y * std::sin(w), y = p.x * std::sin(w) + p.y * std::cos(w);
    return SPunkt{mx + (x - y) * skala, my + (x + y) * skala * 0.5 - z * skala};
  };
  const std::size_t n = grund.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    // The outline has to run in the order that rechteck uses. In the opposite order the test below
    // would select the hidden sides. Visible sides are painted in outline order, which suffices
    // for convex shapes, where they cannot cover each other.
    const SPunkt a = grund[i], b = grund[(i + 1) % n];
    const SPunkt pa = proj(a, 0), pb = proj(b, 0);
    // Outward normal on screen: a face is seen when it points down the screen.
    const double nx = pb.y - pa.y, ny = -(pb.x - pa.x);
    if (ny <= 0 && !(ny == 0 && nx == 0))
      continue;
    // The factor lies between 0.65 and 1. Sides that face down and to the right are the brightest,
    // in keeping with the boxes of the buildings.
    const double licht = 0.65 + 0.35 * std::clamp((nx * 0.6 + ny) / std::hypot(nx, ny), 0.0, 1.0);
    const SPunkt q0 = proj(a, z0), q1 = proj(b, z0), q2 = proj(b, z1), q3 = proj(a, z1);
    vieleck(cr, {q0, q1, q2, q3});
    flaecheMitKante(cr, seite.mal(licht));
  }
  cairo_new_path(cr);
  for (std::size_t i = 0; i < n; ++i)
  {
    const SPunkt q = proj(grund[i], z1);
    if (i == 0)
      cairo_move_to(cr, q.x, q.y);
    else
      cairo_line_to(cr, q.x, q.y);
  }
  cairo_close_path(cr);
  flaecheMitKante(cr, oben);
}

void fahrzeug(cairo_t * cr, const SEintrag & e, double cw, double ch, int richtung)
{
  const std::string typ = e.text("typ", "auto");
  const SFarbe lack = farbeAus(e, "farbe", rgb(214, 60, 50));
  const SFarbe glas = rgb(120, 170, 200);
  // Screen angle 0 = up-right, as for the people; in ground coordinates the x axis points down-right.
  const double w = (richtung * 45.0 - 90.0) * kPi / 180.0;
  // The cell holds 3.2 units across. Its height counts double because the ground is drawn at half
  // height: a cell of 64 x 64 gives 20 pixels per unit.
  const double skala = std::min(cw, ch * 2) / 3.2;
  const double mx = cw / 2, my = ch * 0.55;
  schatten(cr, mx, my + skala * 0.15, skala * 1.3, skala * 0.6, 0.35);
  auto rechteck = [](double l, double b, double dx = 0) {
    return std::vector<SPunkt>{{-l / 2 + dx, -b / 2}, {l / 2 + dx, -b / 2}, {l / 2 + dx, b / 2}, {-l / 2 + dx, b / 2}};
  };
  if (typ == "flugzeug")
  {
    // In the air: its shadow lies on the ground below and behind, the wings span the cell.
    const double hoch = skala * 0.55;
    // The shadow lies hoch below the aircraft and slightly to the right, which lifts it off the
    // ground in every direction of flight.
    schatten(cr, mx + skala * 0.2, my + hoch, skala * 1.1, skala * 0.35, 0.25);
    const std::vector<SPunkt> fluegel = {{0.15, -1.25}, {0.45, -1.25}, {0.2, 0}, {0.45, 1.25}, {0.15, 1.25}, {-0.3, 0}};
    const std::vector<SPunkt> leitwerk = {{-1.0, -0.5}, {-0.85, -0.5}, {-0.7, 0}, {-0.85, 0.5}, {-1.0, 0.5}, {-0.95, 0}};
    const std::vector<SPunkt> rumpf = {{-1.1, -0.12}, {0.9, -0.14}, {1.2, 0}, {0.9, 0.14}, {-1.1, 0.12}};
    const SFarbe blau = rgb(40, 90, 170);
    // Nothing is sorted by depth: wings and tailplane come first, the fuselage covers their inner
    // ends, and fin and cockpit are set on last.
    prisma(cr, mx, my, skala, w, fluegel, 0.3, 0.36, lack.mal(0.9), lack);
    prisma(cr, mx, my, skala, w, leitwerk, 0.34, 0.38, lack.mal(0.9), lack);
    prisma(cr, mx, my, skala, w, rumpf, 0.22, 0.48, lack, lack.mal(1.05));
    prisma(cr, mx, my, skala, w, {{-1.1, -0.03}, {-0.8, -0.03}, {-0.8, 0.03}, {-1.1, 0.03}}, 0.48, 0.85, blau, blau.mal(1.2));
    prisma(cr, mx, my, skala, w, {{0.85, -0.1}, {1.0, -0.08}, {1.0, 0.08}, {0.85, 0.1}}, 0.4, 0.47, glas, glas.mal(1.2));
    return;
  }
  if (typ == "boot" || typ == "uboot")
  {
    const bool u = typ == "uboot";
    std::vector<SPunkt> rumpf = {{-0.9, -0.3}, {0.6, -0.3}, {1.0, 0}, {0.6, 0.3}, {-0.9, 0.3}};
    prisma(cr, mx, my, skala, w, rumpf, 0, 0.3, lack, u ? lack.mal(1.1) : rgb(230, 220, 200));
    // The cabin sits 0.2 behind the middle and starts at 0.3, where the hull ends. For the
    // submarine the same block becomes its tower.
    prisma(cr, mx, my, skala, w, rechteck(0.5, 0.4, -0.2), 0.3, 0.6, u ? glas : rgb(245, 245, 245), u ? glas.mal(1.2) : rgb(250, 250, 250));
    return;
  }
  // Wheels as dark discs under the body.
  for (double dx : {-0.55, 0.55})
    for (double dy : {-0.38, 0.38})
    {
      // The same turn and projection as in prisma, done by hand because a wheel is a disc. The
      // body follows afterwards and covers the upper part of the wheels.
      const double x = dx * std::cos(w) - dy * std::sin(w), y = dx * std::sin(w) + dy * std::cos(w);
      quelle(cr, rgb(30, 30, 32));
      cairo_save(cr);
      cairo_translate(cr, mx + (x - y) * skala, my + (x + y) * skala * 0.5 - 0.05 * skala);
      cairo_scale(cr, 1, 0.7);
      cairo_arc(cr, 0, 0, skala * 0.16, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  const bool bus = typ == "bus";
  // A typ not handled above is drawn as a car. For both forms the upper block starts where the
  // lower one ends, at 0.38; the bus has it over nearly its full length.
  prisma(cr, mx, my, skala, w, rechteck(bus ? 1.9 : 1.6, 0.8), 0.08, 0.38, lack, lack.mal(1.1));
  prisma(cr, mx, my, skala, w, rechteck(bus ? 1.8 : 0.85, 0.72, bus ? 0 : -0.1), 0.38, bus ? 0.78 : 0.66, glas, lack.mal(1.15));
}

void blatt(cairo_t * cr, const SEintrag & e)
{
  // Without zelle_b= and zelle_h= one cell fills the whole picture.
  const int zw = std::max(1, e.ganz("zelle_b", e.breite)), zh = std::max(1, e.ganz("zelle_h", e.hoehe));
  const int bilder = std::max(1, e.ganz("bilder", 1)), richtungen = std::max(1, e.ganz("richtungen", 8));
  for (int r = 0; r < richtungen; ++r)
    for (int b = 0; b < bilder; ++b)
    {
      cairo_save(cr);
      // The clip keeps shadows, swinging limbs and wings out of the neighbouring cells, where they
      // would show up in another frame.
      cairo_rectangle(cr, b * zw, r * zh, zw, zh);
      cairo_clip(cr);
      cairo_translate(cr, b * zw, r * zh);
      // Vehicles do not get the frame number, so every column of their row shows the same picture.
      if (e.art == "fahrzeuge")
        fahrzeug(cr, e, zw, zh, r);
      else
        mensch(cr, e, zw, zh, r, b, bilder);
      cairo_restore(cr);
    }
}

// ---------------------------------------------------------------------------------------------------
// Cursors, markers, bubbles.
void zeiger(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  // The tip sits at the pointer's hotspot (12 % of the width, 10 % of the height).
  const double tx = b * 0.12, ty = h * 0.10, s = std::min(b, h) / 32.0;
  // Lays the arrow's outline at an offset from the tip. It is used twice, first for the shadow and
  // then for the arrow itself.
  auto pfeil = [&](double dx, double dy) {
    cairo_move_to(cr, tx + dx, ty + dy);
    cairo_line_to(cr, tx + dx, ty + dy + 22 * s);
    cairo_line_to(cr, tx + dx + 5.5 * s, ty + dy + 17 * s);
    cairo_line_to(cr, tx + dx + 9 * s, ty + dy + 25 * s);
    cairo_line_to(cr, tx + dx + 12 * s, ty + dy + 23.5 * s);
    cairo_line_to(cr, tx + dx + 8.5 * s, ty + dy + 16 * s);
    cairo_line_to(cr, tx + dx + 15.5 * s, ty + dy + 16 * s);
    cairo_close_path(cr);
  };
  pfeil(1.5 * s, 2 * s);
  quelle(cr, rgb(0, 0, 0).alpha(0.3));
  cairo_fill(cr);
  pfeil(0, 0);
  cairo_pattern_t * p = cairo_pattern_create_linear(tx, ty, tx + 14 * s, ty + 24 * s);
  const SFarbe f = farbeAus(e, "farbe", rgb(255, 214, 90));
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, f.r, f.g, f.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  quelle(cr, rgb(40, 30, 20));
  cairo_set_line_width(cr, 1.3 * s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void markierung(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const SFarbe f = farbeAus(e, "farbe", rgb(255, 220, 60));
  const std::string form = e.text("form", "ring");
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (form == "raute" || form == "flaeche")
  {
    vieleck(cr, {{b / 2, 1}, {b - 1, h / 2}, {b / 2, h - 1}, {1, h / 2}});
    if (form == "flaeche")
    {
      quelle(cr, f);
      cairo_fill(cr);
      return;
    }
    // The inside of the diamond is a faint tint of the same colour, so that what lies below the
    // marker stays visible.
    quelle(cr, f.alpha(0.25));
    cairo_fill_preserve(cr);
    quelle(cr, f);
    cairo_set_line_width(cr, std::max(1.5, b / 32));
    cairo_stroke(cr);
    return;
  }
  if (form == "gitter")
  {
    // The picture's border only: laid over a field of the terrain it traces the field's edges.
    cairo_rectangle(cr, 1, 1, b - 2, h - 2);
    quelle(cr, f);
    cairo_set_line_width(cr, std::max(2.0, b / 24));
    cairo_stroke(cr);
    return;
  }
  if (form == "pfeil")
  {
    // An arrow pointing down at what is selected, bobbing with the frame.
    cairo_move_to(cr, b * 0.5, h * 0.95);
    cairo_line_to(cr, b * 0.1, h * 0.5);
    cairo_line_to(cr, b * 0.32, h * 0.5);
    cairo_line_to(cr, b * 0.32, h * 0.08);
    cairo_line_to(cr, b * 0.68, h * 0.08);
    cairo_line_to(cr, b * 0.68, h * 0.5);
    cairo_line_to(cr, b * 0.9, h * 0.5);
    cairo_close_path(cr);
    cairo_pattern_t * p = cairo_pattern_create_linear(0, 0, b, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, f.r * 1.3), std::min(1.0, f.g * 1.3), std::min(1.0, f.b * 1.3));
    cairo_pattern_add_color_stop_rgb(p, 1, f.r * 0.7, f.g * 0.7, f.b * 0.7);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    quelle(cr, f.mal(0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return;
  }
  // An ellipse on the ground with a soft glow.
  cairo_save(cr);
  // Reached by ring and by every form not named above. The brightest part of the glow lies at
  // about 0.89 of the radius: three quarters of the way from 0.55 to 1.
  cairo_translate(cr, b / 2, h / 2);
  cairo_scale(cr, b / 2 - 2, h / 2 - 2);
  cairo_pattern_t * p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, f.r, f.g, f.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.75, f.r, f.g, f.b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, f.r, f.g, f.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// One frame of a building-type animation, drawn over the building's still picture at its place:
// frame `bild` of `bilder`, so that the frames played in turn move.
//   leuchtfeuer: the lantern's light with its beam turning once round over the frames;
//   fahne: a white flag on its pole, waving (white, so that the owner's colour tints it);
//   disko: a rotating spotlight whose colour runs through the neon colours;
//   feuer: flames that flicker and a spark rising;
//   rauch: puffs of smoke rising and fading.
void gebaeudeAnimation(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const int n = std::max(1, e.ganz("bilder", 1));
  // A frame number outside the range is held to the first or last frame.
  const int k = std::clamp(e.ganz("bild", 0), 0, n - 1);
  // t stays below 1: with bilder=8 the last frame is at 7/8, and the step from there back to frame
  // 0 is as large as any other.
  const double t = static_cast<double>(k) / n; // 0 .. 1 over the frames
  const std::string m = e.text("motiv");
  if (m == "leuchtfeuer")
  {
    const double mx = b / 2, my = h / 2;
    // The beam: a wedge from the lantern, foreshortened as the ground's diamond is (half as high
    // as wide), shorter while it points away from or towards the viewer.
    const double w = 2 * kPi * t;
    const double lx = std::cos(w) * (b / 2 - 2), ly = std::sin(w) * (h / 2 - 2);
    // Half the width of the beam's far end, at right angles to its direction before the
    // foreshortening, and flattened in the same way as the direction itself.
    const double qx = -std::sin(w) * b * 0.1, qy = std::cos(w) * h * 0.1;
    cairo_pattern_t * g = cairo_pattern_create_linear(mx, my, mx + lx, my + ly);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.97, 0.7, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.7, 0);
    cairo_move_to(cr, mx, my);
    cairo_line_to(cr, mx + lx + qx, my + ly + qy);
    cairo_line_to(cr, mx + lx - qx, my + ly - qy);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t * glut = cairo_pattern_create_radial(mx, my, 0, mx, my, h * 0.3);
    cairo_pattern_add_color_stop_rgba(glut, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(glut, 0.5, 1, 0.9, 0.4, 0.8);
    cairo_pattern_add_color_stop_rgba(glut, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, glut);
    cairo_arc(cr, mx, my, h * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glut);
    return;
  }
  if (m == "fahne")
  {
    const double stange = 2;
    cairo_rectangle(cr, 1, 1, stange, h - 1);
    quelle(cr, rgb(200, 200, 200));
    cairo_fill(cr);
    // The cloth: its edges follow a wave that runs outward over the frames.
    const double x0 = 1 + stange, lang = b - x0 - 1, hoch = h * 0.55;
    // The factor u holds the cloth still at the pole and lets the wave grow towards the free edge.
    // Over all frames t moves the wave by exactly one period, so the loop closes.
    auto welle = [&](double u) { return std::sin(2 * kPi * (u * 1.2 - t)) * h * 0.14 * u; };
    cairo_move_to(cr, x0, 2);
    for (int s = 1; s <= 16; ++s)
      cairo_line_to(cr, x0 + lang * s / 16.0, 2 + h * 0.08 + welle(s / 16.0));
    // Back along the lower edge with the same wave, which keeps the cloth equally high everywhere.
    for (int s = 16; s >= 0; --s)
      cairo_line_to(cr, x0 + lang * s / 16.0, 2 + hoch + welle(s / 16.0));
    cairo_close_path(cr);
    cairo_pattern_t * g = cairo_pattern_create_linear(x0, 0, x0 + lang, 0);
    for (int s = 0; s <= 6; ++s)
    {
      // The brightness uses the wave length and the speed of the cloth's edge, so the light folds
      // travel with it.
      const double hell = 0.8 + 0.2 * std::cos(2 * kPi * (s / 6.0 * 1.2 - t));
      cairo_pattern_add_color_stop_rgb(g, s / 6.0, hell, hell, hell);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return;
  }
  if (m == "disko")
  {
    const SFarbe farben[] = {rgb(255, 60, 200), rgb(60, 230, 255), rgb(255, 230, 60), rgb(140, 80, 255)};
    const SFarbe f = farben[k % 4];
    const double mx = b / 2, my = h / 2, r = std::min(b, h) / 2 - 1;
    for (int s = 0; s < 3; ++s)
    {
      // Three sectors a third of a turn apart and 0.6 radians wide, which go once round over the
      // frames.
      const double w = 2 * kPi * (t + s / 3.0);
      cairo_move_to(cr, mx, my);
      cairo_arc(cr, mx, my, r, w - 0.3, w + 0.3);
      cairo_close_path(cr);
      quelle(cr, f.alpha(0.55));
      cairo_fill(cr);
    }
    kugel(cr, mx, my, r * 0.3, f);
    return;
  }
  if (m == "feuer")
  {
    // Three tongues whose heights change from frame to frame, on a glowing bed.
    const double boden = h - 3;
    cairo_pattern_t * glut = cairo_pattern_create_radial(b / 2, boden, 0, b / 2, boden, b * 0.45);
    cairo_pattern_add_color_stop_rgba(glut, 0, 1, 0.6, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(glut, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, glut);
    cairo_arc(cr, b / 2, boden, b * 0.45, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glut);
    const SFarbe farben[] = {rgb(230, 80, 30), rgb(245, 140, 30), rgb(255, 220, 90)};
    for (int z = 0; z < 3; ++z)
      for (int zunge = -1; zunge <= 1; ++zunge)
      {
        // Every tongue and every layer starts at another point of the cycle, so that they do not
        // rise and fall together.
        const double phase = 2 * kPi * t + zunge * 2.1 + z * 0.7;
        // The layers shrink from 1 over 0.75 to 0.5 of the height and the outer tongues reach 70 %
        // of the middle one. The red layer is painted first and the yellow one last, inside it.
        const double hoch = (h - 8) * (0.55 + 0.3 * std::sin(phase)) * (1.0 - 0.25 * z) * (zunge == 0 ? 1.0 : 0.7);
        const double x = b / 2 + zunge * b * 0.2 + std::sin(phase * 1.7) * 1.5;
        const double r = b * (0.16 - 0.04 * z);
        cairo_move_to(cr, x - r, boden);
        cairo_curve_to(cr, x - r, boden - hoch * 0.5, x, boden - hoch * 0.7, x + std::sin(phase) * 2, boden - hoch);
        cairo_curve_to(cr, x, boden - hoch * 0.7, x + r, boden - hoch * 0.5, x + r, boden);
        cairo_close_path(cr);
        quelle(cr, farben[z]);
        cairo_fill(cr);
      }
    // A spark rising through the frames.
    quelle(cr, rgb(255, 230, 120));
    cairo_arc(cr, b / 2 + std::sin(2 * kPi * t) * b * 0.2, boden - (h - 6) * t, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    return;
  }
  if (m == "rauch")
  {
    for (int p = 0; p < 3; ++p)
    {
      // The ages of the three puffs lie a third apart. A puff that reaches 1 starts again at the
      // bottom; it is fully transparent by then, so the jump does not show.
      const double u = std::fmod(t + p / 3.0, 1.0); // each puff's age
      const double r = b * (0.12 + 0.18 * u);
      // The centre goes from r above the bottom edge to r below the top edge, so the puff stays
      // within the picture's height while it grows.
      const double x = b / 2 + std::sin(u * kPi) * b * 0.15, y = h - r - (h - 2 * r) * u;
      quelle(cr, rgb(225, 225, 225).alpha(0.7 * (1 - u)));
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      cairo_fill(cr);
    }
    return;
  }
  // A motif not known here is drawn as a marker, without a message.
  markierung(cr, e);
}

// A small symbol centred at (x, y) with radius r.
// Pictograms for the staff, the needs and the build tools: simple silhouettes in one colour that read
// at 16 pixels. Returns false for a name it does not know.
bool piktogramm(cairo_t * cr, const std::string & art, double x, double y, double r, const SFarbe & f)
{
  quelle(cr, f);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The lower limit keeps lines visible in the smallest symbols, where a fifth of r would be less
  // than a pixel.
  const double lw = std::max(1.2, r * 0.2);
  cairo_set_line_width(cr, lw);
  // Begins a new sub-path, so several circles can be collected and filled in one go without a line
  // from one to the next.
  auto kreis = [&](double cx, double cy, double rr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
  };
  // Fills its shapes itself and leaves no path behind. dy moves the whole person down to make room
  // for a hat.
  auto koerper = [&](double dy) {
    // Head and shoulders of a person.
    kreis(x, y - r * 0.45 + dy, r * 0.3);
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 0.62, y + r * 0.85 + dy);
    cairo_curve_to(cr, x - r * 0.62, y + dy, x + r * 0.62, y + dy, x + r * 0.62, y + r * 0.85 + dy);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  if (art == "bauarbeiter")
  {
    // The hard hat over a face.
    koerper(r * 0.05);
    cairo_move_to(cr, x - r * 0.55, y - r * 0.5);
    cairo_curve_to(cr, x - r * 0.5, y - r * 1.05, x + r * 0.5, y - r * 1.05, x + r * 0.55, y - r * 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 0.75, y - r * 0.5);
    cairo_line_to(cr, x + r * 0.75, y - r * 0.5);
    cairo_stroke(cr);
  }
  else if (art == "animateur")
  {
    // Arms up, cheering.
    kreis(x, y - r * 0.55, r * 0.26);
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 0.8, y - r * 0.8);
    cairo_line_to(cr, x - r * 0.25, y - r * 0.1);
    cairo_line_to(cr, x + r * 0.25, y - r * 0.1);
    cairo_line_to(cr, x + r * 0.8, y - r * 0.8);
    cairo_move_to(cr, x, y - r * 0.15);
    cairo_line_to(cr, x, y + r * 0.35);
    cairo_line_to(cr, x - r * 0.4, y + r * 0.9);
    cairo_move_to(cr, x, y + r * 0.35);
    cairo_line_to(cr, x + r * 0.4, y + r * 0.9);
    // The width counts at the moment of the stroke, so this one setting applies to all the limbs
    // laid above.
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
  }
  else if (art == "berater")
  {
    // A briefcase.
    cairo_rectangle(cr, x - r * 0.85, y - r * 0.35, r * 1.7, r * 1.05);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.3, y - r * 0.7, r * 0.6, r * 0.4);
    cairo_stroke(cr);
    // Details inside a silhouette use a darker shade of the same colour, as the symbol has no
    // second colour to draw on.
    quelle(cr, f.mal(0.6));
    cairo_move_to(cr, x - r * 0.85, y + r * 0.1);
    cairo_line_to(cr, x + r * 0.85, y + r * 0.1);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
  }
  else if (art == "spion")
  {
    // Hat and dark glasses.
    cairo_move_to(cr, x - r * 0.95, y - r * 0.15);
    cairo_line_to(cr, x + r * 0.95, y - r * 0.15);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r * 0.55, y - r * 0.15);
    cairo_line_to(cr, x - r * 0.45, y - r * 0.85);
    cairo_line_to(cr, x + r * 0.45, y - r * 0.85);
    cairo_line_to(cr, x + r * 0.55, y - r * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
    kreis(x - r * 0.38, y + r * 0.35, r * 0.28);
    kreis(x + r * 0.38, y + r * 0.35, r * 0.28);
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 0.1, y + r * 0.3);
    cairo_line_to(cr, x + r * 0.1, y + r * 0.3);
    cairo_stroke(cr);
  }
  else if (art == "hotel")
  {
    // A bed with a pillow.
    cairo_move_to(cr, x - r * 0.9, y - r * 0.7);
    cairo_line_to(cr, x - r * 0.9, y + r * 0.75);
    cairo_move_to(cr, x + r * 0.9, y + r * 0.05);
    cairo_line_to(cr, x + r * 0.9, y + r * 0.75);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - r * 0.9, y + r * 0.05, r * 1.8, r * 0.35);
    cairo_fill(cr);
    kreis(x - r * 0.5, y - r * 0.2, r * 0.22);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.2, y - r * 0.35, r * 1.1, r * 0.35);
    cairo_fill(cr);
  }
  else if (art == "essen")
  {
    // Fork and knife.
    cairo_move_to(cr, x - r * 0.45, y - r * 0.85);
    cairo_line_to(cr, x - r * 0.45, y + r * 0.85);
    for (double dx : {-0.7, -0.2})
    {
      cairo_move_to(cr, x + dx * r, y - r * 0.85);
      cairo_line_to(cr, x + dx * r, y - r * 0.3);
    }
    cairo_move_to(cr, x - r * 0.7, y - r * 0.3);
    cairo_line_to(cr, x - r * 0.2, y - r * 0.3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + r * 0.45, y + r * 0.85);
    cairo_line_to(cr, x + r * 0.45, y - r * 0.85);
    cairo_curve_to(cr, x + r * 0.85, y - r * 0.5, x + r * 0.8, y, x + r * 0.45, y + r * 0.05);
    cairo_close_path(cr);
    // The outline is stroked and the same path then filled, which gives the blade the rounded edge
    // of the lines next to it.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  else if (art == "sport")
  {
    // A ball with its seams.
    kreis(x, y, r * 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r * 0.8, y);
    cairo_line_to(cr, x + r * 0.8, y);
    cairo_move_to(cr, x, y - r * 0.8);
    cairo_curve_to(cr, x + r * 0.45, y - r * 0.3, x + r * 0.45, y + r * 0.3, x, y + r * 0.8);
    cairo_move_to(cr, x, y - r * 0.8);
    cairo_curve_to(cr, x - r * 0.45, y - r * 0.3, x - r * 0.45, y + r * 0.3, x, y + r * 0.8);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
  }
  else if (art == "spass")
  {
    // A balloon on its string.
    cairo_save(cr);
    cairo_translate(cr, x, y - r * 0.25);
    cairo_scale(cr, 0.8, 1);
    cairo_arc(cr, 0, 0, r * 0.65, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y + r * 0.4);
    cairo_curve_to(cr, x - r * 0.3, y + r * 0.6, x + r * 0.3, y + r * 0.75, x, y + r * 0.95);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  else if (art == "abenteuer")
  {
    // A mountain with a flag on its top.
    cairo_move_to(cr, x - r * 0.95, y + r * 0.75);
    cairo_line_to(cr, x - r * 0.1, y - r * 0.45);
    cairo_line_to(cr, x + r * 0.2, y - r * 0.05);
    cairo_line_to(cr, x + r * 0.45, y - r * 0.3);
    cairo_line_to(cr, x + r * 0.95, y + r * 0.75);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 0.1, y - r * 0.45);
    cairo_line_to(cr, x - r * 0.1, y - r * 0.95);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    vieleck(cr, {{x - r * 0.1, y - r * 0.95}, {x + r * 0.35, y - r * 0.82}, {x - r * 0.1, y - r * 0.68}});
    cairo_fill(cr);
  }
  else if (art == "erholung")
  {
    // A deck chair.
    cairo_move_to(cr, x - r * 0.8, y + r * 0.8);
    cairo_line_to(cr, x - r * 0.35, y - r * 0.7);
    cairo_move_to(cr, x - r * 0.5, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.8);
    cairo_move_to(cr, x - r * 0.1, y + r * 0.25);
    cairo_line_to(cr, x + r * 0.45, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.25);
    cairo_stroke(cr);
    vieleck(cr, {{x - r * 0.35, y - r * 0.7}, {x - r * 0.15, y - r * 0.75}, {x + r * 0.6, y + r * 0.3}, {x + r * 0.35, y + r * 0.35}});
    cairo_fill(cr);
  }
  else if (art == "info")
  {
    kreis(x, y - r * 0.6, r * 0.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.16, y - r * 0.25, r * 0.32, r * 1.05);
    cairo_rectangle(cr, x - r * 0.35, y - r * 0.25, r * 0.35, r * 0.16);
    cairo_rectangle(cr, x - r * 0.38, y + r * 0.68, r * 0.76, r * 0.16);
    cairo_fill(cr);
  }
  else if (art == "baustelle")
  {
    // A traffic cone.
    vieleck(cr, {{x - r * 0.2, y - r * 0.85}, {x + r * 0.2, y - r * 0.85}, {x + r * 0.6, y + r * 0.6}, {x - r * 0.6, y + r * 0.6}});
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.9, y + r * 0.6, r * 1.8, r * 0.28);
    cairo_fill(cr);
    quelle(cr, f.mal(0.55));
    cairo_rectangle(cr, x - r * 0.42, y - r * 0.05, r * 0.84, r * 0.22);
    cairo_fill(cr);
  }
  else if (art == "urlauber")
    koerper(0);
  else if (art == "gruppe")
  {
    cairo_save(cr);
    cairo_translate(cr, -r * 0.4, r * 0.1);
    // Two smaller figures, the darker one first and further to the left, so that the other stands
    // in front. The inner call does not go any deeper, since urlauber draws only a single person.
    piktogramm(cr, "urlauber", x, y, r * 0.75, f.mal(0.8));
    cairo_restore(cr);
    piktogramm(cr, "urlauber", x + r * 0.35, y + r * 0.2, r * 0.8, f);
  }
  else if (art == "haus")
  {
    vieleck(cr, {{x - r * 0.9, y - r * 0.05}, {x, y - r * 0.85}, {x + r * 0.9, y - r * 0.05}});
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.6, y - r * 0.1, r * 1.2, r * 0.9);
    cairo_fill(cr);
    quelle(cr, f.mal(0.5));
    cairo_rectangle(cr, x - r * 0.15, y + r * 0.3, r * 0.3, r * 0.5);
    cairo_fill(cr);
  }
  else if (art == "strasse")
  {
    vieleck(cr, {{x - r * 0.3, y - r * 0.9}, {x + r * 0.3, y - r * 0.9}, {x + r * 0.9, y + r * 0.9}, {x - r * 0.9, y + r * 0.9}});
    cairo_fill(cr);
    quelle(cr, f.mal(0.45));
    // The dashes grow wider from the top down, from 0.7 to 1.85 times the basic width, in line
    // with the road, which widens towards the viewer.
    for (double t : {-0.7, -0.15, 0.45})
    {
      cairo_rectangle(cr, x - r * 0.06 * (1.4 + t), y + t * r, r * 0.12 * (1.4 + t), r * 0.3);
      cairo_fill(cr);
    }
  }
  else if (art == "fussweg")
  {
    for (int k = 0; k < 3; ++k)
    {
      // Footprints alternate between left and right and rise by 0.65 r each time.
      const double fx = x + (k % 2 ? r * 0.35 : -r * 0.35), fy = y + r * 0.6 - k * r * 0.65;
      cairo_save(cr);
      cairo_translate(cr, fx, fy);
      cairo_scale(cr, 0.6, 1);
      cairo_arc(cr, 0, 0, r * 0.3, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  }
  else if (art == "baum")
  {
    cairo_rectangle(cr, x - r * 0.12, y + r * 0.2, r * 0.24, r * 0.75);
    cairo_fill(cr);
    // The three circles overlap and run the same way round, so a single fill joins them into one
    // crown.
    kreis(x, y - r * 0.25, r * 0.6);
    kreis(x - r * 0.4, y + r * 0.05, r * 0.38);
    kreis(x + r * 0.4, y + r * 0.05, r * 0.38);
    cairo_fill(cr);
  }
  else if (art == "palme")
  {
    cairo_move_to(cr, x + r * 0.1, y + r * 0.95);
    cairo_curve_to(cr, x + r * 0.15, y + r * 0.3, x - r * 0.1, y - r * 0.2, x, y - r * 0.45);
    cairo_stroke(cr);
    for (double w : {-2.6, -2.0, -1.2, -0.5, 0.1})
    {
      cairo_move_to(cr, x, y - r * 0.45);
      cairo_curve_to(cr, x + std::cos(w) * r * 0.5, y - r * 0.45 + std::sin(w) * r * 0.5 - r * 0.2, x + std::cos(w) * r * 0.9,
                     y - r * 0.45 + std::sin(w) * r * 0.5, x + std::cos(w) * r * 0.95, y - r * 0.45 + std::sin(w) * r * 0.55 + r * 0.3);
    }
    cairo_stroke(cr);
  }
  else if (art == "busch")
  {
    kreis(x - r * 0.45, y + r * 0.3, r * 0.45);
    kreis(x + r * 0.45, y + r * 0.3, r * 0.45);
    kreis(x, y - r * 0.05, r * 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.9, y + r * 0.6, r * 1.8, r * 0.2);
    cairo_fill(cr);
  }
  else if (art == "karte")
  {
    vieleck(cr, {{x - r * 0.9, y - r * 0.6}, {x - r * 0.3, y - r * 0.8}, {x + r * 0.3, y - r * 0.6}, {x + r * 0.9, y - r * 0.8},
                 {x + r * 0.9, y + r * 0.6}, {x + r * 0.3, y + r * 0.8}, {x - r * 0.3, y + r * 0.6}, {x - r * 0.9, y + r * 0.8}});
    cairo_fill(cr);
    quelle(cr, f.mal(0.5));
    cairo_set_line_width(cr, lw * 0.5);
    cairo_move_to(cr, x - r * 0.3, y - r * 0.8);
    cairo_line_to(cr, x - r * 0.3, y + r * 0.6);
    cairo_move_to(cr, x + r * 0.3, y - r * 0.6);
    cairo_line_to(cr, x + r * 0.3, y + r * 0.8);
    cairo_stroke(cr);
  }
  else
    return false;
  return true;
}

void symbol(cairo_t * cr, const std::string & art, double x, double y, double r, const SFarbe & f)
{
  // The pictograms are asked first, so a name known there would hide one of the same name below.
  if (piktogramm(cr, art, x, y, r, f))
    return;
  // Even when it does not know the name, piktogramm has already set colour, line width and caps;
  // they are set again here with the broader line of these symbols.
  quelle(cr, f);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, std::max(1.5, r * 0.28));
  if (art == "pfeil_links" || art == "pfeil_rechts" || art == "pfeil_oben" || art == "pfeil_unten")
  {
    // The arrow is drawn pointing to the right and then turned. Angles grow clockwise on the
    // screen, so pfeil_unten is a quarter turn forward.
    const double w = art == "pfeil_rechts" ? 0 : art == "pfeil_unten" ? kPi / 2 : art == "pfeil_links" ? kPi : -kPi / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, w);
    vieleck(cr, {{r * 0.8, 0}, {-r * 0.5, -r * 0.75}, {-r * 0.5, r * 0.75}});
    cairo_restore(cr);
    cairo_fill(cr);
  }
  else if (art == "plus" || art == "minus")
  {
    cairo_move_to(cr, x - r * 0.7, y);
    cairo_line_to(cr, x + r * 0.7, y);
    if (art == "plus")
    {
      cairo_move_to(cr, x, y - r * 0.7);
      cairo_line_to(cr, x, y + r * 0.7);
    }
    cairo_stroke(cr);
  }
  else if (art == "kreuz")
  {
    cairo_move_to(cr, x - r * 0.6, y - r * 0.6);
    cairo_line_to(cr, x + r * 0.6, y + r * 0.6);
    cairo_move_to(cr, x + r * 0.6, y - r * 0.6);
    cairo_line_to(cr, x - r * 0.6, y + r * 0.6);
    cairo_stroke(cr);
  }
  else if (art == "haken")
  {
    cairo_move_to(cr, x - r * 0.7, y);
    cairo_line_to(cr, x - r * 0.2, y + r * 0.55);
    cairo_line_to(cr, x + r * 0.7, y - r * 0.6);
    cairo_stroke(cr);
  }
  else if (art == "herz")
  {
    cairo_move_to(cr, x, y + r * 0.8);
    cairo_curve_to(cr, x - r * 1.4, y - r * 0.1, x - r * 0.6, y - r * 1.1, x, y - r * 0.35);
    cairo_curve_to(cr, x + r * 0.6, y - r * 1.1, x + r * 1.4, y - r * 0.1, x, y + r * 0.8);
    cairo_fill(cr);
  }
  else if (art == "stern" || art == "sonne")
  {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i)
    {
      // Ten points alternate between the outer and the inner radius, starting at the top, which
      // gives five tips. For sonne the notches are less deep.
      const double w = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * (art == "sonne" ? 0.7 : 0.42) : r;
      cairo_line_to(cr, x + std::cos(w) * rr, y + std::sin(w) * rr);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  else if (art == "tropfen")
  {
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.9, y, x + r * 0.7, y + r, x, y + r);
    cairo_curve_to(cr, x - r * 0.7, y + r, x - r * 0.9, y, x, y - r);
    cairo_fill(cr);
  }
  else if (art == "welle")
  {
    cairo_move_to(cr, x - r, y);
    cairo_curve_to(cr, x - r * 0.5, y - r * 0.6, x, y + r * 0.6, x + r * 0.5, y - r * 0.1);
    cairo_curve_to(cr, x + r * 0.7, y - r * 0.3, x + r * 0.9, y - r * 0.2, x + r, y);
    cairo_stroke(cr);
  }
  else if (art == "schleuse")
  {
    // A lock from the side: the basin, its gate in the middle and the water standing lower on one
    // side of the gate than on the other.
    quelle(cr, f.alpha(0.6));
    // The left basin is filled up to 0.2 r below the middle and the right one up to 0.35 r above
    // it; the gate covers the border between them.
    cairo_rectangle(cr, x - r * 0.85, y + r * 0.2, r * 0.85, r * 0.6);
    cairo_rectangle(cr, x, y - r * 0.35, r * 0.85, r * 1.15);
    cairo_fill(cr);
    quelle(cr, f);
    cairo_set_line_width(cr, std::max(1.2, r * 0.16));
    cairo_move_to(cr, x - r * 0.9, y - r * 0.75);
    cairo_line_to(cr, x - r * 0.9, y + r * 0.85);
    cairo_line_to(cr, x + r * 0.9, y + r * 0.85);
    cairo_line_to(cr, x + r * 0.9, y - r * 0.75);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(2.0, r * 0.3));
    cairo_move_to(cr, x, y - r * 0.95);
    cairo_line_to(cr, x, y + r * 0.85);
    cairo_stroke(cr);
  }
  else if (art == "blitz")
  {
    vieleck(cr, {{x + r * 0.2, y - r}, {x - r * 0.5, y + r * 0.1}, {x, y + r * 0.1}, {x - r * 0.2, y + r},
                 {x + r * 0.5, y - r * 0.1}, {x, y - r * 0.1}});
    cairo_fill(cr);
  }
  else if (art == "teller")
  {
    cairo_arc(cr, x, y, r * 0.75, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r * 1.05, y - r * 0.6);
    cairo_line_to(cr, x - r * 1.05, y + r * 0.7);
    cairo_move_to(cr, x + r * 1.05, y - r * 0.6);
    cairo_line_to(cr, x + r * 1.05, y + r * 0.7);
    cairo_stroke(cr);
  }
  else if (art == "geld")
  {
    kugel(cr, x, y, r * 0.85, f);
    quelle(cr, f.mal(0.5));
    cairo_set_line_width(cr, r * 0.18);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  else if (art.size() == 8 && art.rfind("gesicht", 0) == 0 && art[7] >= '0' && art[7] <= '4')
  {
    // A face whose mouth bends from a broad smile (gesicht0) to a frown (gesicht4).
    const double laune = 1.0 - (art[7] - '0') / 2.0;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.3, r * 0.12, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.35, y - r * 0.3, r * 0.12, 0, 2 * kPi);
    cairo_fill(cr);
    // laune is 1 for gesicht0, 0 for gesicht2 and -1 for gesicht4. As y points down, a positive
    // value lifts the corners of the mouth and lowers its middle; at 0 the mouth is a straight
    // line.
    cairo_move_to(cr, x - r * 0.5, y + r * 0.35 - laune * r * 0.12);
    cairo_curve_to(cr, x - r * 0.2, y + r * 0.35 + laune * r * 0.3, x + r * 0.2, y + r * 0.35 + laune * r * 0.3,
                   x + r * 0.5, y + r * 0.35 - laune * r * 0.12);
    cairo_stroke(cr);
  }
  else if (!art.empty() && art != "keins")
  {
    // An unknown name shows up as a plain ball, without a message, whereas an empty name and keins
    // draw nothing.
    kugel(cr, x, y, r * 0.7, f);
  }
}

// The deep-sea sheet. Rows at y = 200 (walkway tubes along LU-RO), 320 (along LO-RU), both 116 high,
// and 440 (locks, 136 high): at x = 0 the front walls, then at x = 147, 294, ... 882 the rear parts
// (floor and rear wall) at water levels 0 to 5, every cell 148 wide, the field's diamond in its
// bottom 88 rows. Four road signs of 148 x 123 at y = 580: x = 294 player road, 588 map road, 441
// player road over a footpath, 735 map road over a footpath.
void tiefseeSatz(cairo_t * cr, const SEintrag &)
{
  // The cells are 148 wide but stand 147 apart, so neighbours share a column. The layout is fixed
  // and does not look at the entry: the last cell ends at x = 1030 and the signs end at y = 703,
  // and the recipe has to give at least that size.
  const double zb = 148;
  const double reiheY[3] = {200, 320, 440}, reiheH[3] = {116, 116, 136};
  for (int stueck = 0; stueck < 3; ++stueck)
    for (int spalte = 0; spalte < 7; ++spalte)
    {
      const bool vorne = spalte == 0;
      // -1 in the front column, where it is not read.
      const int stand = spalte - 1; // water level of a rear part
      const double x = spalte * 147, y = reiheY[stueck], h = reiheH[stueck];
      // The middle of the field's diamond, which takes up the lowest 88 rows of the cell, so its
      // centre lies 44 above the bottom.
      const double cx = x + zb / 2, cy = y + h - 44;
      cairo_save(cr);
      // The walls are longer than the cell once they are turned; the clip cuts them off at its
      // borders, where the next field continues them.
      cairo_rectangle(cr, x, y, zb, h);
      cairo_clip(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The second row runs along the other diagonal. It is the same drawing mirrored at the
      // centre of the diamond.
      if (stueck == 1)
        cairo_scale(cr, -1, 1);
      // Turns the x axis parallel to an edge of the diamond, which rises 44 over a width of 74,
      // about 30.7 degrees. From here on, walls and floor are plain rectangles.
      cairo_rotate(cr, -std::atan2(44.0, 74.0));
      if (!vorne)
      {
        // Floor and rear wall; the water stands the higher and bluer the higher its level.
        cairo_rectangle(cr, -86, -12, 172, 24);
        quelle(cr, stueck == 2 ? rgb(120, 110, 90) : rgb(70, 90, 110));
        cairo_fill(cr);
        cairo_rectangle(cr, -86, -52, 172, 40);
        quelle(cr, rgb(120, 170, 200).alpha(0.55));
        cairo_fill(cr);
        if (stand > 0)
        {
          // Each level adds 9 units, measured up from the near edge of the floor at 12. Level 5
          // thus reaches from 12 to -33, and it is bluer and less transparent than the lower ones.
          cairo_rectangle(cr, -86, 12 - stand * 9.0, 172, stand * 9.0);
          quelle(cr, rgb(30, 90 - stand * 8, 200).alpha(0.45 + 0.08 * stand));
          cairo_fill(cr);
        }
      }
      else
      {
        // 86 units along the slope are 74 across, so the strip reaches both sides of the cell.
        cairo_rectangle(cr, -86, -4, 172, 18);
        quelle(cr, rgb(180, 230, 255).alpha(stueck == 2 ? 0.8 : 0.45));
        cairo_fill(cr);
      }
      // Ends the turned coordinates, because the gate posts stand upright in the cell.
      cairo_restore(cr);
      if (stueck == 2)
      {
        // The lock: two gate posts across the tube.
        quelle(cr, vorne ? rgb(240, 200, 80) : rgb(200, 160, 40));
        cairo_rectangle(cr, cx - 30, cy - 60 + (vorne ? 10 : 0), 10, 60);
        cairo_rectangle(cr, cx + 20, cy - 60 + (vorne ? 10 : 0), 10, 60);
        cairo_fill(cr);
      }
      cairo_restore(cr);
    }
  // The order matters: the last two entries are the signs over a footpath, which the test i >= 2
  // relies on, and schildFarben runs parallel to this list.
  const double schildX[4] = {294, 588, 441, 735};
  const SFarbe schildFarben[4] = {rgb(240, 200, 40), rgb(170, 170, 170), rgb(240, 200, 40), rgb(170, 170, 170)};
  // A small marker on a post, without words: it stands on every road field, so a row of them along
  // the airport's road must leave the airport and the building ghost beside it in sight. The board
  // shows a strip of road (yellow for a player's road, grey for the map's own); the two over a
  // footpath carry a green band with a walker below it.
  for (int i = 0; i < 4; ++i)
  {
    const double x = schildX[i], y = 580, h = 123;
    const double fussX = x + zb / 2, fussY = y + h - 44;
    // The boards over a footpath are 8 pixels taller to make room for the green band. Their lower
    // edge stays where it is, 34 above the foot, and they grow upwards.
    const double breite = 30, hoehe = i >= 2 ? 30 : 22;
    const double links = fussX - breite / 2, oben = fussY - 34 - hoehe;
    quelle(cr, rgb(60, 60, 60));
    cairo_rectangle(cr, fussX - 1.5, oben + hoehe, 3, 34);
    cairo_fill(cr);
    cairo_rectangle(cr, links, oben, breite, hoehe);
    quelle(cr, schildFarben[i]);
    cairo_fill_preserve(cr);
    quelle(cr, rgb(30, 30, 30));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The road: dark asphalt across the board with a dashed middle line.
    cairo_rectangle(cr, links + 3, oben + 6, breite - 6, 10);
    quelle(cr, rgb(50, 50, 55));
    cairo_fill(cr);
    quelle(cr, rgb(250, 250, 250));
    for (double s = links + 5; s < links + breite - 5; s += 7)
      cairo_rectangle(cr, s, oben + 10.5, 4, 1.5);
    cairo_fill(cr);
    if (i >= 2)
    {
      cairo_rectangle(cr, links + 1, oben + hoehe - 10, breite - 2, 9);
      quelle(cr, rgb(60, 170, 70));
      cairo_fill(cr);
      // A walker: head and a stride.
      quelle(cr, rgb(255, 255, 255));
      cairo_arc(cr, fussX, oben + hoehe - 8, 1.5, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, fussX - 2.5, oben + hoehe - 2);
      cairo_line_to(cr, fussX, oben + hoehe - 6);
      cairo_line_to(cr, fussX + 2.5, oben + hoehe - 2);
      cairo_stroke(cr);
    }
  }
}

// A level gauge: a framed bar filled to stufe of stufen, green for a weak level turning red for a
// strong one, so that a glance over a crowd tells how pressing a need is.
void pegel(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const int stufen = std::max(1, e.ganz("stufen", 10));
  const int stufe = std::clamp(e.ganz("stufe", 0), 0, stufen - 1);
  // Adding 1 leaves a visible piece even at the lowest level: with stufen=10, stufe 0 fills a
  // tenth of the bar and stufe 9 all of it.
  const double anteil = (stufe + 1.0) / stufen;
  // Fully green at the lowest level and fully red at the highest. The maximum avoids a division by
  // zero when there is a single level, which is then green.
  const SFarbe f = rgb(60, 190, 70).mische(rgb(220, 40, 30), static_cast<double>(stufe) / std::max(1, stufen - 1));
  cairo_rectangle(cr, 1, 1, b - 2, h - 2);
  quelle(cr, rgb(30, 30, 30).alpha(0.75));
  cairo_fill(cr);
  const double innen = h - 6;
  // The bar grows from the bottom, so its upper edge moves down by the share that is missing.
  cairo_rectangle(cr, 3, 3 + innen * (1.0 - anteil), b - 6, innen * anteil);
  quelle(cr, f);
  cairo_fill(cr);
  cairo_rectangle(cr, 1.5, 1.5, b - 3, h - 3);
  quelle(cr, rgb(250, 250, 250));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void blase(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const double cx = b / 2, cy = h * 0.42, rx = b * 0.44, ry = h * 0.36;
  // Lays the bubble and its two small dots as one path, shifted by d. The first call with an
  // offset is the shadow, the second the bubble itself; being one path, all three parts get fill
  // and outline together.
  auto wolke = [&](double d) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + d, cy + d);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b * 0.3 + d, h * 0.86 + d, b * 0.07, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b * 0.2 + d, h * 0.95 + d, b * 0.04, 0, 2 * kPi);
  };
  wolke(1.2);
  quelle(cr, rgb(0, 0, 0).alpha(0.25));
  cairo_fill(cr);
  wolke(0);
  quelle(cr, rgb(255, 255, 255).alpha(0.96));
  cairo_fill_preserve(cr);
  quelle(cr, rgb(70, 70, 80));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The symbol's radius is 62 % of the bubble's smaller one, which leaves a white border around
  // it.
  symbol(cr, e.text("symbol", "stern"), cx, cy, std::min(rx, ry) * 0.62, farbeAus(e, "farbe", rgb(220, 80, 60)));
}

// ---------------------------------------------------------------------------------------------------
// The controls of the GUI share one look: rounded, a warm wood-and-sea palette, a bevel of light.
void knopf(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string zustand = e.text("zustand", "normal");
  // The state changes this base colour, and everything else is derived from it. A state that is
  // not named below looks like normal.
  SFarbe grund = farbeAus(e, "farbe", rgb(38, 112, 150));
  if (zustand == "hervor")
    grund = grund.mal(1.22);
  else if (zustand == "gedrueckt" || zustand == "an")
    grund = grund.mal(0.8);
  else if (zustand == "aus")
    grund = grund.mische(rgb(130, 130, 130), 0.75);
  else if (zustand == "ruhend")
    // A tab not chosen: its colour still names it, but sunk into the window's dark ground, so that
    // a bright colour such as gold does not pass for the chosen tab.
    grund = grund.mische(rgb(30, 50, 62), 0.55);
  // Half of the shorter side turns the ends into semicircles, and a square button into a circle.
  const double r = std::min({b, h}) * (e.text("form") == "rund" ? 0.5 : 0.22);
  // Four quarter arcs, which Cairo joins by the straight sides. The radius must not exceed half of
  // the shorter side, or the arcs would overlap.
  auto rund = [&](double x, double y, double w, double hh, double rr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - rr, y + rr, rr, -kPi / 2, 0);
    cairo_arc(cr, x + w - rr, y + hh - rr, rr, 0, kPi / 2);
    cairo_arc(cr, x + rr, y + hh - rr, rr, kPi / 2, kPi);
    cairo_arc(cr, x + rr, y + rr, rr, kPi, 1.5 * kPi);
    cairo_close_path(cr);
  };
  rund(1, 1.5, b - 2, h - 2, r);
  quelle(cr, rgb(0, 0, 0).alpha(0.35));
  cairo_fill(cr);
  const bool tief = zustand == "gedrueckt" || zustand == "an";
  rund(0.5, tief ? 1.0 : 0.5, b - 1.5, h - 1.5, r);
  cairo_pattern_t * p = cairo_pattern_create_linear(0, 0, 0, h);
  // A raised button is light at the top and dark at the bottom. Pressed or switched on, the two
  // are exchanged, which makes it look sunk in; it also moves down by half a pixel together with
  // its label.
  const SFarbe oben = tief ? grund.mal(0.85) : grund.mal(1.35), unten = tief ? grund.mal(1.1) : grund.mal(0.75);
  cairo_pattern_add_color_stop_rgb(p, 0, oben.r, oben.g, oben.b);
  cairo_pattern_add_color_stop_rgb(p, 1, unten.r, unten.g, unten.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The chosen tab: full colour inside a light frame, which no other state has.
  const bool gewaehlt = zustand == "gewaehlt";
  quelle(cr, zustand == "hervor" ? rgb(255, 230, 140) : gewaehlt ? rgb(255, 250, 215) : rgb(20, 40, 50).alpha(0.85));
  cairo_set_line_width(cr, zustand == "hervor" ? 1.6 : gewaehlt ? 3.0 : 1.0);
  cairo_stroke(cr);
  // Gloss on the upper half.
  if (!tief && zustand != "aus" && zustand != "ruhend")
  {
    rund(2.5, 2.5, b - 5.5, h * 0.42, std::max(0.5, r - 2));
    quelle(cr, rgb(255, 255, 255).alpha(0.16));
    cairo_fill(cr);
  }
  const SFarbe zeichen = zustand == "aus" ? rgb(190, 190, 190) : zustand == "ruhend" ? rgb(200, 200, 190) : rgb(255, 248, 225);
  const std::string sym = e.text("symbol");
  const std::string text = e.text("text");
  if (!sym.empty())
    symbol(cr, sym, b / 2, h / 2 + (tief ? 0.5 : 0), std::min(b, h) * 0.3, zeichen);
  if (!text.empty())
  {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double groesse = h * 0.45;
    cairo_set_font_size(cr, groesse);
    cairo_text_extents_t m;
    cairo_text_extents(cr, text.c_str(), &m);
    // A text that is too wide is shrunk to 88 % of the button's width: one of 200 pixels at size
    // 20 on a button 100 wide ends at 8.8. It is measured again, because the position below needs
    // the final size.
    if (m.x_advance > b * 0.88)
    {
      groesse *= b * 0.88 / m.x_advance;
      cairo_set_font_size(cr, groesse);
      cairo_text_extents(cr, text.c_str(), &m);
    }
    // y_bearing is the negative distance from the baseline to the top of the letters. The formula
    // therefore centres the letters actually used, and a text without descenders does not sit too
    // high.
    const double x = (b - m.x_advance) / 2, y = h / 2 - m.y_bearing - m.height / 2 + (tief ? 0.5 : 0);
    quelle(cr, rgb(0, 0, 0).alpha(0.4));
    cairo_move_to(cr, x + 1, y + 1);
    cairo_show_text(cr, text.c_str());
    quelle(cr, zeichen);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
  }
}

// Frame bars and panels: a bevelled wooden or metal strip along the long side.
void rahmen(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const SFarbe f = farbeAus(e, "farbe", rgb(150, 104, 60));
  // The longer side gives the direction of the bar; a square one counts as horizontal. The light
  // runs across the bar, the grain along it.
  const bool waag = b >= h;
  cairo_pattern_t * p = waag ? cairo_pattern_create_linear(0, 0, 0, h) : cairo_pattern_create_linear(0, 0, b, 0);
  const SFarbe a = f.mal(1.3), m = f, z = f.mal(0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(p, 1, z.r, z.g, z.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, b, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Wood grain along the bar.
  const std::uint32_t saat = saatAus(e.pfad);
  cairo_set_line_width(cr, 0.6);
  for (int i = 0; i < 6; ++i)
  {
    quelle(cr, f.mal(0.7).alpha(0.35));
    // Six lines at even distances, each moved by up to 5 % of the bar's thickness, so that no two
    // bars with different paths have quite the same grain.
    const double t = (i + 0.5) / 6.0 + (hash01(saat, i, 0) - 0.5) * 0.1;
    if (waag)
    {
      cairo_move_to(cr, 0, t * h);
      cairo_curve_to(cr, b * 0.3, t * h + 1, b * 0.6, t * h - 1, b, t * h);
    }
    else
    {
      cairo_move_to(cr, t * b, 0);
      cairo_curve_to(cr, t * b + 1, h * 0.3, t * b - 1, h * 0.6, t * b, h);
    }
    cairo_stroke(cr);
  }
  quelle(cr, rgb(30, 20, 10).alpha(0.8));
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, b - 1, h - 1);
  cairo_stroke(cr);
}

// Panels and plain backgrounds: a vertical gradient, optionally rounded, optionally with a title.
void flaeche(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const SFarbe oben = farbeAus(e, "farbe", rgb(240, 228, 200));
  // Without farbe2 both ends of the gradient are the same colour and the panel is plain.
  const SFarbe unten = farbeAus(e, "farbe2", oben);
  cairo_pattern_t * p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, oben.r, oben.g, oben.b, oben.a);
  cairo_pattern_add_color_stop_rgba(p, 1, unten.r, unten.g, unten.b, unten.a);
  cairo_set_source(cr, p);
  // The corner radius in pixels; 0 or less gives a plain rectangle.
  const double r = e.zahl("rundung", 0);
  if (r > 0)
  {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b - r, r, r, -kPi / 2, 0);
    cairo_arc(cr, b - r, h - r, r, 0, kPi / 2);
    cairo_arc(cr, r, h - r, r, kPi / 2, kPi);
    cairo_arc(cr, r, r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
  }
  else
    cairo_rectangle(cr, 0, 0, b, h);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Without rand= the outline is drawn in a fully transparent colour and so leaves no trace. Half
  // of the line's 2 pixels falls outside the picture.
  const SFarbe rand = farbeAus(e, "rand", rgb(0, 0, 0).alpha(0));
  quelle(cr, rand);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A title in large letters with an outline and a shadow (the start screen's name of the game).
void schrift(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string text = e.text("text", "?");
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 0.55);
  cairo_text_extents_t m;
  cairo_text_extents(cr, text.c_str(), &m);
  if (m.width > b * 0.9)
  {
    cairo_set_font_size(cr, h * 0.55 * b * 0.9 / m.width);
    cairo_text_extents(cr, text.c_str(), &m);
  }
  // Centres the visible letters, by width and x_bearing, whereas knopf centres the advance, which
  // includes the space around them.
  const double x = (b - m.width) / 2 - m.x_bearing, y = (h - m.height) / 2 - m.y_bearing;
  cairo_move_to(cr, x + h * 0.03, y + h * 0.04);
  // The text is taken as a path and not shown directly, because the letters get a gradient and an
  // outline.
  cairo_text_path(cr, text.c_str());
  quelle(cr, rgb(0, 0, 0).alpha(0.35));
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  // The gradient reaches from the top of the letters to the baseline; descenders keep the colour
  // of its lower end.
  cairo_pattern_t * p = cairo_pattern_create_linear(0, y + m.y_bearing, 0, y);
  const SFarbe a = farbeAus(e, "farbe", rgb(255, 214, 90)), z = farbeAus(e, "farbe2", rgb(236, 110, 40));
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, z.r, z.g, z.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  quelle(cr, rgb(60, 30, 10));
  cairo_set_line_width(cr, std::max(1.5, h * 0.02));
  cairo_stroke(cr);
}

// Scenes for chapter pictures and menu backgrounds: sky, sea, land and a few of the game's own things.
// The game's name as a sign over the scene: warm letters with a dark outline, a soft shadow and a
// wave underneath.
void titelSchrift(cairo_t * cr, const std::string & text, double mx, double my, double groesse)
{
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, groesse);
  cairo_text_extents_t m;
  cairo_text_extents(cr, text.c_str(), &m);
  // The middle of the letters comes to lie on (mx, my). Unlike schrift, the size is taken as given
  // and not fitted to the picture.
  const double x = mx - m.x_advance / 2, y = my - m.y_bearing - m.height / 2;
  cairo_move_to(cr, x + groesse * 0.05, y + groesse * 0.06);
  cairo_text_path(cr, text.c_str());
  quelle(cr, rgb(0, 0, 0).alpha(0.35));
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  cairo_pattern_t * p = cairo_pattern_create_linear(0, y + m.y_bearing, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.98, 0.66, 0.18);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.36, 0.12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  quelle(cr, rgb(70, 30, 10));
  cairo_set_line_width(cr, std::max(1.5, groesse / 22));
  cairo_stroke(cr);
  const double wy = y + groesse * 0.2;
  cairo_move_to(cr, x, wy);
  for (int k = 0; k < 6; ++k)
  {
    // The wave is made of six equal pieces. Each begins and ends at the height wy, with one
    // control point above and one below it, so the pieces join into a smooth line.
    const double a = x + m.x_advance * k / 6, bb = x + m.x_advance * (k + 1) / 6;
    cairo_curve_to(cr, a + (bb - a) * 0.3, wy - groesse * 0.08, a + (bb - a) * 0.7, wy + groesse * 0.08, bb, wy);
  }
  quelle(cr, rgb(40, 150, 200));
  cairo_set_line_width(cr, std::max(2.0, groesse / 12));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void landschaft(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string thema = e.text("thema", "strand");
  const std::uint32_t saat = saatAus(thema) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  // Fills a band over the full width from y0 to y1 with a gradient from a to z; sky, sea and
  // ground are such bands.
  auto verlauf = [&](double y0, double y1, SFarbe a, SFarbe z) {
    cairo_pattern_t * p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, z.r, z.g, z.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y0, b, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  // Puts a plant or building into the scene by making up a recipe entry and calling the function
  // that would draw it as a picture of its own. (x, y) is the middle of its lower edge.
  auto einsetzen = [&](const std::string & art, double x, double y, double w, double hh, const std::string & typ,
                       const std::string & extra = "") {
    SEintrag s;
    s.art = art;
    // The path seeds the colours of the house. Making it up from kind, type and roof keeps them
    // the same in every run and in every scene that uses this house.
    s.pfad = art + typ + extra;
    s.breite = static_cast<int>(w);
    s.hoehe = static_cast<int>(hh);
    s.werte["typ"] = typ;
    // The type goes into both keys: pflanze reads typ and gebaeude reads palette, and neither
    // looks at the other.
    s.werte["palette"] = typ;
    if (!extra.empty())
      s.werte["dachform"] = extra;
    s.werte["felder_b"] = s.werte["felder_t"] = "2";
    s.werte["stockwerke"] = extra == "flach" ? "3" : "1";
    // The position as the seed makes the two palms of one scene grow differently.
    s.werte["saat"] = std::to_string(static_cast<int>(x));
    if (art == "gebaeude" && e.werte.count("gebaeude"))
    {
      // One of the building types' own pictures instead of the plain house.
      s.werte["motiv"] = e.text("gebaeude");
      // No feld_h is set here, so gebaeudeMotiv takes its second way and fits the motif and its
      // height into the given box.
      s.werte["felder"] = e.text("gebaeude_felder", "2");
      s.werte["hoehe"] = e.text("gebaeude_hoehe", "1");
    }
    cairo_save(cr);
    // Moves the origin to the upper left corner of the box, since the called functions draw as if
    // the box were a whole picture.
    cairo_translate(cr, x - w / 2, y - hh);
    if (art == "pflanze")
      pflanze(cr, s);
    else
      gebaeude(cr, s);
    cairo_restore(cr);
  };
  if (thema == "tiefsee")
  {
    verlauf(0, h, rgb(30, 110, 150), rgb(6, 24, 48));
    for (int i = 0; i < 5; ++i)
    {
      // Light shafts from the surface.
      const double x = hash01(saat, i, 0) * b;
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x + b * 0.08, 0);
      cairo_line_to(cr, x + b * 0.2, h * 0.8);
      cairo_line_to(cr, x + b * 0.05, h * 0.8);
      quelle(cr, rgb(200, 240, 255).alpha(0.07));
      cairo_fill(cr);
    }
    verlauf(h * 0.78, h, rgb(60, 100, 100), rgb(30, 50, 50));
    // The house is the dome on the sea floor; the seaweed follows and may cover its edges.
    einsetzen("gebaeude", b * 0.6, h * 0.9, b * 0.35, h * 0.45, "tiefsee", "kuppel");
    einsetzen("pflanze", b * 0.2, h * 0.95, b * 0.12, h * 0.3, "seetang");
    einsetzen("pflanze", b * 0.88, h * 0.97, b * 0.1, h * 0.25, "seetang");
    for (int i = 0; i < 25; ++i)
    {
      quelle(cr, rgb(220, 245, 255).alpha(0.5));
      cairo_arc(cr, hash01(saat, i, 1) * b, hash01(saat, i, 2) * h * 0.8, 1 + 2.5 * hash01(saat, i, 3), 0, 2 * kPi);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    return;
  }
  const bool safari = thema == "safari";
  // mehrspieler gets the beach scene with an evening sky. Every thema other than tiefsee and
  // safari ends in the beach scene.
  const bool nacht = thema == "mehrspieler";
  verlauf(0, h * 0.55, nacht ? rgb(30, 30, 90) : safari ? rgb(250, 190, 110) : rgb(100, 170, 230),
          nacht ? rgb(200, 110, 120) : safari ? rgb(255, 230, 170) : rgb(200, 230, 250));
  // Sun.
  cairo_pattern_t * sonne = cairo_pattern_create_radial(b * 0.78, h * 0.2, 0, b * 0.78, h * 0.2, h * 0.18);
  cairo_pattern_add_color_stop_rgba(sonne, 0, 1, 1, 0.85, 1);
  cairo_pattern_add_color_stop_rgba(sonne, 0.35, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(sonne, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, sonne);
  cairo_arc(cr, b * 0.78, h * 0.2, h * 0.18, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(sonne);
  if (safari)
  {
    // Savanna with hills and acacias.
    verlauf(h * 0.55, h, rgb(214, 170, 90), rgb(170, 120, 60));
    cairo_move_to(cr, 0, h * 0.6);
    cairo_curve_to(cr, b * 0.3, h * 0.45, b * 0.5, h * 0.62, b, h * 0.5);
    cairo_line_to(cr, b, h * 0.62);
    cairo_line_to(cr, 0, h * 0.62);
    quelle(cr, rgb(160, 130, 80));
    cairo_fill(cr);
    einsetzen("pflanze", b * 0.2, h * 0.72, b * 0.3, h * 0.35, "akazie");
    einsetzen("gebaeude", b * 0.62, h * 0.95, b * 0.34, h * 0.38, "safari", "stroh");
    einsetzen("pflanze", b * 0.9, h * 0.82, b * 0.18, h * 0.22, "busch");
    return;
  }
  // Sea with a sandy beach and palms. The sea reaches down past the beach's lowest edge (h * 0.74 at
  // the left border): a band that stopped above it left the picture transparent there, shown black.
  verlauf(h * 0.5, h * 0.76, rgb(40, 140, 190), rgb(70, 190, 200));
  quelle(cr, rgb(255, 255, 255).alpha(0.45));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 30; ++i)
  {
    // Short light strokes on the water between 0.52 and 0.70 of the height. The beach is drawn
    // after them and covers those that fall on land.
    const double x = hash01(saat, i, 0) * b, y = h * (0.52 + 0.18 * hash01(saat, i, 1));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + b * 0.03, y);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 0, h * 0.74);
  cairo_curve_to(cr, b * 0.3, h * 0.66, b * 0.6, h * 0.76, b, h * 0.68);
  cairo_line_to(cr, b, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t * sand = cairo_pattern_create_linear(0, h * 0.66, 0, h);
  cairo_pattern_add_color_stop_rgb(sand, 0, 0.96, 0.89, 0.7);
  cairo_pattern_add_color_stop_rgb(sand, 1, 0.86, 0.74, 0.5);
  cairo_set_source(cr, sand);
  cairo_fill(cr);
  cairo_pattern_destroy(sand);
  einsetzen("pflanze", b * 0.15, h * 0.95, b * 0.28, h * 0.5, "palme");
  einsetzen("pflanze", b * 0.9, h * 0.9, b * 0.22, h * 0.42, "palme");
  if (thema != "tutorial")
    einsetzen("gebaeude", b * 0.56, h * 0.97, b * 0.34, h * 0.5, "strand", "flach");
  // Only the beach scenes come this far, as tiefsee and safari have returned above; titel= has no
  // effect on them.
  const std::string titel = e.text("titel");
  if (!titel.empty())
    titelSchrift(cr, titel, b / 2, h * e.zahl("titel_y", 0.16), h * 0.15);
}

// A motif that reaches the picture's top edge is cut off: the recipe's height is too small.
void pruefeOberkante(cairo_surface_t * s, const SEintrag & e)
{
  // Reading the memory directly needs the surface flushed. The loop counts the fully transparent
  // rows from the top and stops at the first row with a visible pixel.
  cairo_surface_flush(s);
  const unsigned char * d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int frei = 0;
  for (; frei < e.hoehe; ++frei)
  {
    bool leer = true;
    // The fourth byte of a pixel is alpha, as the format is a 32-bit word with alpha on top,
    // stored with its lowest byte first.
    for (int x = 0; x < e.breite && leer; ++x)
      leer = d[static_cast<std::size_t>(frei) * stride + x * 4 + 3] == 0;
    if (!leer)
      break;
  }
  // disko is left out because its light beams run to the upper edge by design.
  if (frei == 0 && e.text("motiv") != "disko")
    std::cerr << e.herkunft << ": " << e.pfad << " oben abgeschnitten\n";
  // With this environment variable set to any value, the number of free rows is printed for each
  // motif, which helps to choose the picture's height in the recipe.
  if (std::getenv("BILDGENERATOR_RAND"))
    std::cerr << e.pfad << ": " << frei << " freie Zeilen oben\n";
}

// Hands the entry to the function for its kind. The kinds computed pixel by pixel get the surface
// and the drawn ones the context; both stand for the same picture. False means an unknown kind and
// an empty surface.
bool zeichne(cairo_surface_t * s, cairo_t * cr, const SEintrag & e)
{
  // Kinds and their keys:
  //   boden typ= saat=                      uebergang typ= seite= modus=ecke saat=
  //     (typ: gras|erde|strand|oberstrand|fels|meer; savanna: savanne|roterde|staubsand|steppe|rotfels;
  //      deep sea: meeressand|meeresgrund|seegras|riffsand|meeresfels)
  //   wasser phase= phasen= tief= hell=     brandung phase= phasen= farbe=
  //   weg typ=strasse|schotter|fussweg|steg verbindungen=<n,o,s,w> breite=
  //   pflanze typ=laub|nadel|akazie|baobab|palme|busch|trockenbusch|kaktus|seetang|koralle|faecher|schwamm|hirnkoralle
  //           farbe= blueten=ja
  //   gebaeude felder_b= felder_t= palette=strand|safari|tiefsee stockwerke= dachform=giebel|flach|kuppel|zelt|stroh
  //            stufe= stufen= wand= dach= motiv=<the type's picture, see `motiv`> felder= hoehe=
  //   figuren / fahrzeuge zelle_b= zelle_h= bilder= richtungen= (people: haut= oberteil= hose= haar= hut=;
  //            vehicles: typ=auto|bus|boot|uboot|flugzeug farbe=)
  //   gebaeudeanimation motiv=leuchtfeuer|fahne|disko|feuer|rauch bild= bilder=
  //   zeiger farbe=   markierung form=ring|raute|gitter|pfeil|flaeche farbe=   blase symbol= farbe=   pegel stufe= stufen=   tiefseesatz
  //   knopf zustand=normal|hervor|gedrueckt|an|aus|ruhend|gewaehlt (the last two: a tab not chosen, the chosen tab) symbol= text= farbe= form=rund (symbol gesicht0..gesicht4: a
  //   face from happy to sad)
  //   rahmen farbe=   flaeche farbe= farbe2= rand= rundung=   schrift text=   landschaft thema= titel= titel_y= gebaeude=<motiv> gebaeude_felder= gebaeude_hoehe=
  const std::string & a = e.art;
  if (a == "boden")
    boden(s, e);
  else if (a == "uebergang")
    uebergang(s, e);
  else if (a == "wasser")
    wasser(s, e);
  else if (a == "brandung")
    brandung(s, e);
  else if (a == "weg")
    weg(cr, e);
  else if (a == "pflanze")
    pflanze(cr, e);
  else if (a == "gebaeude")
  {
    gebaeude(cr, e);
    // The plain house limits its own height to the picture, so just the motifs need the check.
    if (e.werte.count("motiv"))
      pruefeOberkante(s, e);
  }
  else if (a == "figuren" || a == "fahrzeuge")
    blatt(cr, e);
  else if (a == "zeiger")
    zeiger(cr, e);
  else if (a == "markierung")
    markierung(cr, e);
  else if (a == "gebaeudeanimation")
    gebaeudeAnimation(cr, e);
  else if (a == "blase")
    blase(cr, e);
  else if (a == "pegel")
    pegel(cr, e);
  else if (a == "tiefseesatz")
    tiefseeSatz(cr, e);
  else if (a == "knopf")
    knopf(cr, e);
  else if (a == "rahmen")
    rahmen(cr, e);
  else if (a == "flaeche")
    flaeche(cr, e);
  else if (a == "schrift")
    schrift(cr, e);
  else if (a == "landschaft")
    landschaft(cr, e);
  else
    return false;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Writing.
struct SPixel
{
  // Colour not multiplied by alpha, in the order in which PNG stores it.
  std::uint8_t r, g, b, a;
};

// The inverse of setzePixel: divides the colour by alpha, rounded. A stored 64 at alpha 128 gives
// (64 * 255 + 64) / 128 = 128. Fully transparent pixels become 0 without a division, and the limit
// of 255 catches colours larger than their alpha.
SPixel lesePixel(cairo_surface_t * s, int x, int y)
{
  const unsigned char * d = cairo_image_surface_get_data(s);
  std::uint32_t p;
  std::memcpy(&p, d + static_cast<std::size_t>(y) * cairo_image_surface_get_stride(s) + x * 4, 4);
  const std::uint32_t a = p >> 24;
  auto k = [&](std::uint32_t v) { return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a)); };
  return {k((p >> 16) & 0xFF), k((p >> 8) & 0xFF), k(p & 0xFF), static_cast<std::uint8_t>(a)};
}

// libpng calls this for each piece of output. The pointer is the string that alsPng registered,
// and the pieces are appended to it in order.
void pngSchreiben(png_structp png, png_bytep daten, png_size_t laenge)
{
  static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(daten), laenge);
}

// The output is appended, so aus has to be empty when it comes in; alsJpeg and alsBmp replace the
// content instead.
bool alsPng(cairo_surface_t * s, std::string & aus)
{
  const int b = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info)
  {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports an error by jumping back to this point, where setjmp then returns a value other
  // than 0. It therefore has to stand before the calls that write.
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &aus, pngSchreiben, nullptr);
  png_set_IHDR(png, info, b, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> zeile(static_cast<std::size_t>(b) * 4);
  for (int y = 0; y < h; ++y)
  {
    for (int x = 0; x < b; ++x)
    {
      // PNG expects colours that are not multiplied by alpha, so the pixels cannot be copied
      // straight from the surface.
      const SPixel p = lesePixel(s, x, y);
      zeile[x * 4 + 0] = p.r;
      zeile[x * 4 + 1] = p.g;
      zeile[x * 4 + 2] = p.b;
      zeile[x * 4 + 3] = p.a;
    }
    png_write_row(png, zeile.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool alsJpeg(cairo_surface_t * s, std::string & aus)
{
  const int b = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  jpeg_compress_struct info;
  // The standard handler ends the program when the encoder fails, so the function itself returns
  // nothing but true.
  jpeg_error_mgr fehler;
  info.err = jpeg_std_error(&fehler);
  jpeg_create_compress(&info);
  unsigned char * puffer = nullptr;
  unsigned long groesse = 0;
  // With an empty start buffer libjpeg allocates one and enlarges it as needed. It belongs to the
  // caller and has to be released with free, not delete.
  jpeg_mem_dest(&info, &puffer, &groesse);
  info.image_width = static_cast<JDIMENSION>(b);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> zeile(static_cast<std::size_t>(b) * 3);
  // jpeg_write_scanlines advances next_scanline, which drives the loop.
  while (info.next_scanline < info.image_height)
  {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < b; ++x)
    {
      // JPEG has no alpha. Fully transparent pixels come out black and translucent ones in their
      // full colour, so this format suits pictures that cover their whole area.
      const SPixel p = lesePixel(s, x, y);
      zeile[x * 3 + 0] = p.r;
      zeile[x * 3 + 1] = p.g;
      zeile[x * 3 + 2] = p.b;
    }
    JSAMPROW reihe = zeile.data();
    jpeg_write_scanlines(&info, &reihe, 1);
  }
  jpeg_finish_compress(&info);
  // Address and size are final only after jpeg_finish_compress, which writes out the rest; the
  // copy has to come after it.
  aus.assign(reinterpret_cast<const char *>(puffer), groesse);
  jpeg_destroy_compress(&info);
  std::free(puffer);
  return true;
}

// 24-bit BMP, bottom-up; transparent pixels become magenta, the usual colour key of BMP pictures.
bool alsBmp(cairo_surface_t * s, std::string & aus)
{
  const int b = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as 16.
  const int zeile = (b * 3 + 3) & ~3;
  // 54 bytes are the file header of 14 and the picture header of 40; the pixels follow directly.
  const std::uint32_t groesse = 54 + static_cast<std::uint32_t>(zeile) * h;
  aus.assign(54, '\0');
  // Writes byte by byte, lowest first, so that the result does not depend on the machine's byte
  // order.
  auto setze32 = [&](std::size_t o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      aus[o + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  aus[0] = 'B';
  aus[1] = 'M';
  setze32(2, groesse);
  setze32(10, 54);
  setze32(14, 40);
  setze32(18, static_cast<std::uint32_t>(b));
  setze32(22, static_cast<std::uint32_t>(h));
  // One colour plane and 24 bits per pixel. Both fields are 16 bits wide, and their upper bytes
  // stay 0.
  aus[26] = 1;
  aus[28] = 24;
  setze32(34, static_cast<std::uint32_t>(zeile) * h);
  // The resolution in pixels per metre for both directions; 2835 is about 72 dots per inch.
  setze32(38, 2835);
  setze32(42, 2835);
  for (int y = h - 1; y >= 0; --y)
  {
    // Filled with zeros, so the padding at the end of the row is defined and equal in every run.
    std::string z(static_cast<std::size_t>(zeile), '\0');
    for (int x = 0; x < b; ++x)
    {
      SPixel p = lesePixel(s, x, y);
      // The pixels are stored without alpha, so there are two cases: below half opacity a pixel
      // becomes the key colour, from there on it is fully opaque.
      if (p.a < 128)
        p = {255, 0, 255, 255};
      z[x * 3 + 0] = static_cast<char>(p.b);
      z[x * 3 + 1] = static_cast<char>(p.g);
      z[x * 3 + 2] = static_cast<char>(p.r);
    }
    aus += z;
  }
  return true;
}

// True means that the file holds the content afterwards, whether it was written now or was equal
// before. An equal file keeps its time stamp, so tools that go by it see no change.
bool schreibeWennAnders(const std::filesystem::path & ziel, const std::string & inhalt)
{
  {
    // The block closes the old file before it is opened again for writing.
    std::ifstream alt(ziel, std::ios::binary);
    if (alt)
    {
      std::string vorher((std::istreambuf_iterator<char>(alt)), std::istreambuf_iterator<char>());
      if (vorher == inhalt)
        return true;
    }
  }
  std::error_code fehler;
  // An error is not looked at here: if the folder is missing, the file below cannot be opened and
  // the result is false.
  std::filesystem::create_directories(ziel.parent_path(), fehler);
  std::ofstream neu(ziel, std::ios::binary | std::ios::trunc);
  neu << inhalt;
  return static_cast<bool>(neu);
}

// ---------------------------------------------------------------------------------------------------
// Reading the recipe.
bool leseZeile(const std::string & zeile, SEintrag & e)
{
  // Splits the line at blanks outside quotes. The quotes are dropped and may stand within a word,
  // so text="Freies Spiel" becomes the one part text=Freies Spiel. There is no way to write a
  // quote itself.
  std::vector<std::string> teile;
  std::string wort;
  bool inAnf = false;
  for (char c : zeile)
  {
    if (c == '"')
      inAnf = !inAnf;
    else if (!inAnf && (c == ' ' || c == '\t' || c == '\r'))
    {
      if (!wort.empty())
        teile.push_back(wort);
      wort.clear();
    }
    else
      wort += c;
  }
  if (!wort.empty())
    teile.push_back(wort);
  // An unclosed quote makes the line invalid, as do fewer than four parts: path, width, height and
  // kind are required.
  if (inAnf || teile.size() < 4)
    return false;
  e.pfad = teile[0];
  char * ende = nullptr;
  e.breite = static_cast<int>(std::strtol(teile[1].c_str(), &ende, 10));
  // The number has to fill the whole word; 64x is an error and not 64.
  if (*ende)
    return false;
  e.hoehe = static_cast<int>(std::strtol(teile[2].c_str(), &ende, 10));
  if (*ende)
    return false;
  e.art = teile[3];
  for (std::size_t i = 4; i < teile.size(); ++i)
  {
    // The split is at the first equals sign, so a value may contain further ones. A missing key is
    // an error, an empty value is not.
    const std::size_t gl = teile[i].find('=');
    if (gl == std::string::npos || gl == 0)
      return false;
    e.werte[teile[i].substr(0, gl)] = teile[i].substr(gl + 1);
  }
  // Both sides are limited to 4096, at most 64 MiB per surface. The path has to stay below the
  // data root, so absolute paths, backslashes and two dots in a row are refused, the latter even
  // within a file name.
  return e.breite > 0 && e.hoehe > 0 && e.breite <= 4096 && e.hoehe <= 4096 &&
         e.pfad.find("..") == std::string::npos && e.pfad[0] != '/' && e.pfad.find('\\') == std::string::npos;
}

struct SErgebnis
{
  // Starts as false, so an entry that could not be drawn counts as an error.
  bool gut = false;
  // Whoever holds the result has to destroy the surface; main does so after the overview is
  // written.
  cairo_surface_t * vorschau = nullptr; // small copy for the overview, or null
};

// Pictures of the game view's scene (buildings, sites and plants) get a variant of half the size
// beside them ("_low"), which the engine loads at the lower detail levels: a quarter of their
// texture memory, drawn at the full picture's size. Icons and the controls stay as they are, since
// windows draw them pixel for pixel.
bool mitNiedrigerVariante(const SEintrag & e)
{
  // Without a slash find_last_of returns npos, and adding 1 wraps to 0, so the whole path is taken
  // as the file name.
  const std::string datei = e.pfad.substr(e.pfad.find_last_of('/') + 1);
  return (e.art == "gebaeude" && datei.rfind("ikon_", 0) != 0) || e.art == "pflanze";
}

std::filesystem::path niedrigerName(const std::string & pfad)
{
  // strand/palme.png becomes strand/palme_low.png: the same folder and the same extension, with
  // the addition before the dot.
  const std::filesystem::path p(pfad);
  return p.parent_path() / (p.stem().string() + "_low" + p.extension().string());
}

// The picture at half its size (rounded up), smoothed.
cairo_surface_t * halbiert(cairo_surface_t * s)
{
  const int b = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // A side of 5 pixels becomes 3, so the last row or column of an odd size is not lost. The caller
  // has to destroy the surface.
  cairo_surface_t * klein = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (b + 1) / 2, (h + 1) / 2);
  cairo_t * cr = cairo_create(klein);
  cairo_scale(cr, 0.5, 0.5);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  // The encoder reads the memory directly, so Cairo must have finished drawing.
  cairo_surface_flush(klein);
  return klein;
}

// Runs in several threads at once. Each call works on its own entry, surface and files and shares
// no data that changes; for that to hold, each path may occur only once in the recipes.
SErgebnis mache(const SEintrag & e, const std::filesystem::path & wurzel, bool mitVorschau)
{
  SErgebnis erg;
  cairo_surface_t * s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.breite, e.hoehe);
  cairo_t * cr = cairo_create(s);
  const bool bekannt = zeichne(s, cr, e);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  if (!bekannt)
  {
    std::cerr << e.herkunft << ": unbekannte Art \"" << e.art << "\"\n";
    cairo_surface_destroy(s);
    // gut is still false and there is no preview, so main counts an error and the overview leaves
    // the place out.
    return erg;
  }
  // The extension is compared in lower case, so .PNG and .JPG work too; the file keeps the
  // spelling of the recipe.
  std::string endung = std::filesystem::path(e.pfad).extension().string();
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string inhalt;
  // Every extension other than .jpg, .jpeg and .bmp is written as PNG.
  const bool ok = endung == ".jpg" || endung == ".jpeg" ? alsJpeg(s, inhalt)
                  : endung == ".bmp"                    ? alsBmp(s, inhalt)
                                                        : alsPng(s, inhalt);
  erg.gut = ok && schreibeWennAnders(wurzel / e.pfad, inhalt);
  // The test asks for .png itself, so pictures in other formats get no smaller variant, even where
  // the kind would.
  if (erg.gut && endung == ".png" && mitNiedrigerVariante(e))
  {
    cairo_surface_t * klein = halbiert(s);
    // A string of its own, because alsPng appends to what it is given.
    std::string niedrig;
    erg.gut = alsPng(klein, niedrig) && schreibeWennAnders(wurzel / niedrigerName(e.pfad), niedrig);
    cairo_surface_destroy(klein);
  }
  if (!erg.gut)
    std::cerr << e.pfad << ": nicht geschrieben\n";
  if (mitVorschau)
  {
    // The longer side shrinks to 96 pixels: 384 x 192 gives f = 0.25 and 96 x 48. Smaller pictures
    // keep their size, as f is at most 1.
    const double f = std::min(1.0, 96.0 / std::max(e.breite, e.hoehe));
    // The lower limit of 1 matters for very flat pictures: 4096 x 8 would otherwise get a height
    // of 0.
    const int vb = std::max(1, static_cast<int>(e.breite * f)), vh = std::max(1, static_cast<int>(e.hoehe * f));
    erg.vorschau = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, vb, vh);
    cairo_t * v = cairo_create(erg.vorschau);
    cairo_scale(v, f, f);
    cairo_set_source_surface(v, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(v), CAIRO_FILTER_GOOD);
    cairo_paint(v);
    cairo_destroy(v);
  }
  cairo_surface_destroy(s);
  return erg;
}

// The group of a picture on the overview: what it shows, so that a look finds all buildings, all
// plants, all roads together whatever folder they lie in.
std::string gruppe(const SEintrag & e)
{
  const std::string & a = e.art;
  const std::string datei = e.pfad.substr(e.pfad.find_last_of('/') + 1);
  if (a == "gebaeudeanimation")
    return "Gebaeudeanimationen";
  if (a == "gebaeude")
  {
    // Tested before the motif, because icons may have one too and should still stand in a group of
    // their own.
    if (datei.rfind("ikon_", 0) == 0)
      return "Gebaeudeikonen";
    if (e.werte.count("motiv"))
      return "Gebaeude";
    return "Baustellen, Abriss und Beispiele";
  }
  if (a == "pflanze")
    return "Baeume, Palmen, Buesche";
  if (a == "weg")
    return "Strassen und Wege";
  if (a == "boden" || a == "uebergang")
    return "Boden";
  if (a == "wasser" || a == "brandung")
    return "Wasser und Brandung";
  if (a == "figuren")
    return "Menschen";
  if (a == "fahrzeuge")
    return "Fahrzeuge";
  if (a == "knopf")
    return e.werte.count("symbol") && !e.werte.count("text") ? "Ikonen und Symbolknoepfe" : "Knoepfe mit Text";
  if (a == "rahmen" || a == "flaeche")
    return "Fenster, Rahmen, Flaechen";
  if (a == "schrift" || a == "landschaft")
    return "Titel und Hintergruende";
  // Takes in every kind not named above, so a new kind shows up here until it gets a group.
  return "Zeiger, Markierungen, Anzeigen";
}

// The order of the groups on the overview: the scene first, the controls after.
int gruppenRang(const std::string & g)
{
  // The names have to match those returned by gruppe letter by letter. One that is missing here
  // gets the highest rank and stands at the end.
  static const char * const reihe[] = {"Gebaeude", "Gebaeudeanimationen", "Gebaeudeikonen",
                                       "Baustellen, Abriss und Beispiele", "Baeume, Palmen, Buesche", "Strassen und Wege", "Boden", "Wasser und Brandung",
                                       "Menschen", "Fahrzeuge", "Titel und Hintergruende", "Ikonen und Symbolknoepfe",
                                       "Knoepfe mit Text", "Fenster, Rahmen, Flaechen", "Zeiger, Markierungen, Anzeigen"};
  for (std::size_t k = 0; k < std::size(reihe); ++k)
    if (g == reihe[k])
      return static_cast<int>(k);
  return static_cast<int>(std::size(reihe));
}

// erg runs parallel to eintraege: the same index means the same picture, and failed ones have no
// preview. The previews are only read here and stay the caller's.
bool schreibeUebersicht(const std::vector<SEintrag> & eintraege, std::vector<SErgebnis> & erg, const std::string & ziel)
{
  // Groups in their fixed order, pictures in recipe order within a group.
  std::vector<std::string> gruppen;
  for (const SEintrag & e : eintraege)
    if (std::find(gruppen.begin(), gruppen.end(), gruppe(e)) == gruppen.end())
      gruppen.push_back(gruppe(e));
  std::stable_sort(gruppen.begin(), gruppen.end(), [](const std::string & a, const std::string & b) { return gruppenRang(a) < gruppenRang(b); });
  // A cell holds a preview of up to 96 pixels and a gap of 8. Sixteen columns and the margins make
  // a sheet 1680 wide.
  const int zelle = 104, spalten = 16, titel = 22, breite = spalten * zelle + 16;
  int hoehe = 8;
  for (const std::string & g : gruppen)
  {
    const auto n = std::count_if(eintraege.begin(), eintraege.end(), [&](const SEintrag & e) { return gruppe(e) == g; });
    // Rounds up to whole rows: 17 pictures take (17 + 15) / 16 = 2.
    hoehe += titel + static_cast<int>((n + spalten - 1) / spalten) * zelle + 8;
  }
  cairo_surface_t * s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, breite, hoehe);
  cairo_t * cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13);
  int y = 8;
  for (const std::string & g : gruppen)
  {
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
    cairo_move_to(cr, 10, y + 15);
    const auto anzahl = std::count_if(eintraege.begin(), eintraege.end(), [&](const SEintrag & e) { return gruppe(e) == g; });
    cairo_show_text(cr, (g + " (" + std::to_string(anzahl) + ")").c_str());
    y += titel;
    int i = 0;
    for (std::size_t k = 0; k < eintraege.size(); ++k)
    {
      if (gruppe(eintraege[k]) != g || !erg[k].vorschau)
        continue;
      // i counts the pictures drawn in this group and not the entries, so a failed one leaves no
      // hole.
      const int x0 = 8 + (i % spalten) * zelle, y0 = y + (i / spalten) * zelle;
      // A checkerboard shows transparency.
      for (int cy = 0; cy < 12; ++cy)
        for (int cx = 0; cx < 12; ++cx)
        {
          const double v = (cx + cy) % 2 ? 0.32 : 0.26;
          cairo_set_source_rgb(cr, v, v, v);
          // 12 by 12 squares of 8 pixels fill the 96 pixels of the preview's place.
          cairo_rectangle(cr, x0 + cx * 8, y0 + cy * 8, 8, 8);
          cairo_fill(cr);
        }
      const int vb = cairo_image_surface_get_width(erg[k].vorschau), vh = cairo_image_surface_get_height(erg[k].vorschau);
      cairo_set_source_surface(cr, erg[k].vorschau, x0 + (96 - vb) / 2, y0 + (96 - vh) / 2);
      cairo_paint(cr);
      ++i;
    }
    // Counts the rows really used. The sheet's height was reckoned with all entries, so it may end
    // with spare room but does not run short.
    y += ((i + spalten - 1) / spalten) * zelle + 8;
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::string inhalt;
  const bool ok = alsPng(s, inhalt) && schreibeWennAnders(ziel, inhalt);
  cairo_surface_destroy(s);
  return ok;
}
} // namespace

// Reads all recipes first, then draws the pictures in parallel and last writes the overview. An
// error is reported and counted but does not stop the rest. The exit code is 0 if all went well, 1
// after any error and 2 for a wrong call.
int main(int argc, char ** argv)
{
  std::string uebersicht;
  std::vector<std::string> argumente;
  for (int a = 1; a < argc; ++a)
  {
    const std::string arg = argv[a];
    // Without a value after it the option falls through to the ordinary arguments.
    if (arg == "--uebersicht" && a + 1 < argc)
      uebersicht = argv[++a];
    else
      argumente.push_back(arg);
  }
  if (argumente.size() < 2)
  {
    std::cerr << "Aufruf: bildgenerator [--uebersicht <bild.png>] <datenwurzel> <rezept>...\n";
    return 2;
  }
  const auto beginn = std::chrono::steady_clock::now();
  const std::filesystem::path wurzel = argumente[0];
  int fehler = 0;
  std::vector<SEintrag> eintraege;
  for (std::size_t a = 1; a < argumente.size(); ++a)
  {
    std::ifstream rezept(argumente[a]);
    if (!rezept)
    {
      std::cerr << argumente[a] << ": nicht lesbar\n";
      ++fehler;
      continue;
    }
    std::string zeile;
    int nummer = 0;
    while (std::getline(rezept, zeile))
    {
      ++nummer;
      // Besides comments this skips lines that hold nothing but blanks or a carriage return. The #
      // has to be the very first character.
      if (zeile.empty() || zeile[0] == '#' || zeile.find_first_not_of(" \t\r") == std::string::npos)
        continue;
      SEintrag e;
      // File and line number are kept with the entry, because the drawing functions report
      // problems long after the recipe has been read.
      e.herkunft = argumente[a] + ":" + std::to_string(nummer);
      if (!leseZeile(zeile, e))
      {
        std::cerr << e.herkunft << ": unbrauchbare Zeile\n";
        ++fehler;
        continue;
      }
      eintraege.push_back(std::move(e));
    }
  }
  // Pictures are independent: spread them over the cores, each thread taking the next entry.
  std::vector<SErgebnis> erg(eintraege.size());
  // The one thing the threads change in common. erg has its full size before they start and each
  // slot is written by a single thread, so neither needs a lock.
  std::atomic<std::size_t> naechster{0};
  // hardware_concurrency may return 0 when the number is not known, hence the lower limit of 1;
  // there are 8 threads at most.
  const unsigned anzahl = std::max(1U, std::min(8U, std::thread::hardware_concurrency()));
  std::vector<std::thread> arbeiter;
  for (unsigned t = 0; t < anzahl; ++t)
    arbeiter.emplace_back([&]() {
      // The increment hands out each index exactly once. A thread that gets an index past the end
      // stops, so fast threads take on more pictures than slow ones.
      for (std::size_t i = naechster++; i < eintraege.size(); i = naechster++)
        erg[i] = mache(eintraege[i], wurzel, !uebersicht.empty());
    });
  // All threads must have ended before erg is read and the previews are put together.
  for (std::thread & t : arbeiter)
    t.join();
  int bilder = 0;
  for (const SErgebnis & r : erg)
    r.gut ? ++bilder : ++fehler;
  // Without the option the previews were not made at all, so there is nothing to write. A failure
  // here counts like a failed picture.
  if (!uebersicht.empty() && !schreibeUebersicht(eintraege, erg, uebersicht))
  {
    std::cerr << uebersicht << ": nicht geschrieben\n";
    ++fehler;
  }
  for (SErgebnis & r : erg)
    if (r.vorschau)
      cairo_surface_destroy(r.vorschau);
  // Give back the font and cache memory of the libraries, so a leak check sees only our own.
  cairo_debug_reset_static_data();
  // Comes after the Cairo reset, since Cairo's font cache holds objects of Fontconfig until then.
  // No drawing may follow.
  FcFini();
  const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
  std::cout << bilder << " Bilder in " << dauer.count() << " ms\n";
  return fehler == 0 ? 0 : 1;
}
