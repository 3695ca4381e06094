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
// --uebersicht also writes one overview picture of everything made, grouped by folder.

#include <cstdio> // before jpeglib.h, which uses FILE and size_t

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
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
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------------
// Recipe entries
struct SEintrag
{
  std::string pfad;
  int breite = 0;
  int hoehe = 0;
  std::string art;
  std::map<std::string, std::string> werte;
  std::string herkunft; // file:line for messages

  std::string text(const std::string & k, const std::string & vorgabe = "") const
  {
    auto it = werte.find(k);
    return it == werte.end() ? vorgabe : it->second;
  }
  double zahl(const std::string & k, double vorgabe) const
  {
    auto it = werte.find(k);
    if (it == werte.end())
      return vorgabe;
    char * ende = nullptr;
    const double z = std::strtod(it->second.c_str(), &ende);
    return ende == it->second.c_str() ? vorgabe : z;
  }
  int ganz(const std::string & k, int vorgabe) const { return static_cast<int>(std::lround(zahl(k, vorgabe))); }
};

struct SFarbe
{
  double r = 0, g = 0, b = 0, a = 1;
  SFarbe mal(double f) const { return {std::clamp(r * f, 0.0, 1.0), std::clamp(g * f, 0.0, 1.0), std::clamp(b * f, 0.0, 1.0), a}; }
  SFarbe mische(const SFarbe & o, double t) const
  {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  SFarbe alpha(double neu) const { return {r, g, b, neu}; }
};

SFarbe rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

SFarbe farbeAus(const SEintrag & e, const std::string & k, SFarbe vorgabe)
{
  std::string t = e.text(k);
  if (!t.empty() && t[0] == '#')
    t.erase(0, 1);
  if (t.size() != 6 && t.size() != 8)
    return vorgabe;
  for (char c : t)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return vorgabe;
  const std::uint32_t w = static_cast<std::uint32_t>(std::strtoul(t.c_str(), nullptr, 16));
  const double a = t.size() == 8 ? ((w >> 24) & 0xFF) / 255.0 : 1.0;
  return {((w >> 16) & 0xFF) / 255.0, ((w >> 8) & 0xFF) / 255.0, (w & 0xFF) / 255.0, a};
}

void quelle(cairo_t * cr, const SFarbe & f) { cairo_set_source_rgba(cr, f.r, f.g, f.b, f.a); }

// ---------------------------------------------------------------------------------------------------
// Deterministic noise: integer hashes, value noise on a lattice that repeats, so textures tile.
std::uint32_t mische32(std::uint32_t x)
{
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

struct SPunkt
{
  double x, y;
};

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


double hash01(std::uint32_t saat, int x, int y)
{
  const std::uint32_t h = mische32(saat * 0x9E3779B9U ^ mische32(static_cast<std::uint32_t>(x) * 0x85EBCA6BU ^
                                                               mische32(static_cast<std::uint32_t>(y) + 0x27D4EB2FU)));
  return (h & 0xFFFFFF) / 16777216.0;
}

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
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  auto w = [&](int gx, int gy) {
    gx = ((gx % periode) + periode) % periode;
    gy = ((gy % periode) + periode) % periode;
    return hash01(saat, gx, gy);
  };
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = w(ix, iy) + (w(ix + 1, iy) - w(ix, iy)) * tx;
  const double b = w(ix, iy + 1) + (w(ix + 1, iy + 1) - w(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

// Fractal sum over octaves; u and v run over [0, 1) across the picture, which is one period.
double fbm(double u, double v, int basis, int oktaven, std::uint32_t saat)
{
  double summe = 0, amp = 1, gewicht = 0;
  int p = basis;
  for (int o = 0; o < oktaven; ++o)
  {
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
  unsigned char * d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto k = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  const double a = std::clamp(f.a, 0.0, 1.0);
  const std::uint32_t p = (k(a) << 24) | (k(f.r * a) << 16) | (k(f.g * a) << 8) | k(f.b * a);
  std::memcpy(d + static_cast<std::size_t>(y) * stride + x * 4, &p, 4);
}

// The look of one ground kind at (u, v) in [0, 1)^2.
SFarbe bodenFarbe(const std::string & typ, double u, double v, int px, int py, std::uint32_t saat)
{
  const double grob = fbm(u, v, 4, 4, saat);
  const double fein = fbm(u, v, 16, 3, saat + 7);
  const double korn = hash01(saat + 99, px, py) - 0.5;
  if (typ == "gras")
  {
    SFarbe f = rgb(74, 128, 52).mische(rgb(122, 168, 66), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    f = f.mische(rgb(58, 104, 42), std::clamp((fein - 0.55) * 2.5, 0.0, 1.0));
    return f.mal(1.0 + korn * 0.16);
  }
  if (typ == "erde")
  {
    SFarbe f = rgb(118, 84, 54).mische(rgb(156, 116, 76), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    if (fein > 0.68)
      f = f.mische(rgb(170, 160, 140), std::clamp((fein - 0.68) * 6, 0.0, 0.8));
    return f.mal(1.0 + korn * 0.14);
  }
  if (typ == "strand")
  {
    SFarbe f = rgb(222, 196, 140).mische(rgb(240, 222, 170), std::clamp((grob - 0.25) * 2.0, 0.0, 1.0));
    f = f.mische(rgb(206, 178, 126), std::clamp((fein - 0.6) * 2.0, 0.0, 0.6));
    return f.mal(1.0 + korn * 0.10);
  }
  if (typ == "oberstrand")
  {
    SFarbe f = rgb(232, 214, 166).mische(rgb(246, 234, 196), std::clamp((grob - 0.3) * 2.0, 0.0, 1.0));
    const double tuff = fbm(u, v, 8, 3, saat + 31);
    f = f.mische(rgb(136, 160, 78), std::clamp((tuff - 0.62) * 4.0, 0.0, 0.75));
    return f.mal(1.0 + korn * 0.10);
  }
  if (typ == "fels")
  {
    SFarbe f = rgb(112, 110, 104).mische(rgb(164, 158, 146), std::clamp((grob - 0.25) * 1.8, 0.0, 1.0));
    const double riss = std::abs(fbm(u, v, 6, 3, saat + 5) - 0.5);
    f = f.mal(riss < 0.025 ? 0.72 : 1.0);
    f = f.mische(rgb(96, 112, 70), std::clamp((fein - 0.72) * 4.0, 0.0, 0.5));
    return f.mal(1.0 + korn * 0.12);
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
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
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
  const double reichweite = std::max(0.01, e.zahl("reichweite", 1.0));
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      double wert = ecke ? 1.0 : 0.0;
      for (char c : seite)
      {
        double d = 1.0;
        if (c == 'n')
          d = v;
        else if (c == 's')
          d = 1 - v;
        else if (c == 'w')
          d = u;
        else if (c == 'o')
          d = 1 - u;
        const double nah = 1.0 - std::min(1.0, d / reichweite);
        wert = ecke ? std::min(wert, nah) : std::max(wert, nah);
      }
      // Ragged edge: noise shifts the fade so it never shows a straight line.
      const double rand = wert + (fbm(u, v, 8, 3, saat + 17) - 0.5) * 0.35;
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
  const double t = static_cast<double>(e.ganz("phase", 0) % phasen) / phasen;
  const SFarbe tief = farbeAus(e, "tief", rgb(20, 96, 140));
  const SFarbe hell = farbeAus(e, "hell", rgb(58, 160, 190));
  const double alpha = farbeAus(e, "tief", rgb(0, 0, 0)).a;
  const std::uint32_t saat = static_cast<std::uint32_t>(e.ganz("saat", 3));
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      const double a = fbm(u + t, v, 4, 4, saat);
      const double c = fbm(u, v - t, 4, 4, saat + 50);
      const double w = (a + c) * 0.5;
      SFarbe f = tief.mische(hell, std::clamp((w - 0.3) * 2.2, 0.0, 1.0));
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
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const double u = (x + 0.5) / b, v = (y + 0.5) / h;
      const double rausch = fbm(u, v + t, 4, 3, 77) - 0.5;
      const double welle = 0.5 + 0.5 * std::sin((v + t) * 2 * kPi * 2 + rausch * 4);
      const double zumStrand = 1.0 - v;
      const double a = std::clamp(welle * welle * welle * (0.3 + zumStrand * 0.9) + rausch * 0.4, 0.0, 1.0);
      setzePixel(s, x, y, rgb(236, 248, 250).alpha(a * std::clamp(v * 4, 0.0, 1.0)));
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
  const double breite = b * e.zahl("breite", typ == "fussweg" ? 0.42 : typ == "steg" ? 0.46 : 0.56);
  const double mx = b / 2, my = h / 2;
  struct SArm
  {
    char c;
    double x, y;
  };
  const SArm arme[] = {{'n', mx, 0}, {'o', b, my}, {'s', mx, h}, {'w', 0, my}};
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
    cairo_stroke(cr);
    // The centre square (or a round end where the piece leads nowhere or ends).
    const int n = static_cast<int>(std::count_if(verb.begin(), verb.end(), [](char c) { return c == 'n' || c == 'o' || c == 's' || c == 'w'; }));
    if (!eins || n == 1)
      cairo_arc(cr, mx, my, (breite + zusatz) / 2, 0, 2 * kPi);
    else
      cairo_rectangle(cr, mx - (breite + zusatz) / 2, my - (breite + zusatz) / 2, breite + zusatz, breite + zusatz);
    cairo_fill(cr);
  };
  SFarbe kante, belag;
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
  form(b * 0.04);
  quelle(cr, belag);
  form(0);
  // Surface detail, clipped to the surface.
  cairo_save(cr);
  cairo_push_group(cr);
  const std::uint32_t saat = saatAus(typ);
  if (typ == "strasse" || typ == "schotter")
  {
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
    for (const SArm & a : arme)
      if (verb.find(a.c) != std::string::npos || verb.empty())
      {
        const bool senkrecht = a.c == 'n' || a.c == 's';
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
  quelle(cr, rgb(0, 0, 0));
  form(0);
  cairo_pattern_t * maske = cairo_pop_group(cr);
  cairo_set_source(cr, detail);
  cairo_mask(cr, maske);
  cairo_pattern_destroy(detail);
  cairo_pattern_destroy(maske);
  cairo_restore(cr);
}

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
  const std::uint32_t saat = saatAus(typ) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  const double fx = b / 2, fy = h - h * 0.06;
  schatten(cr, fx, fy, b * 0.34, h * 0.05, 0.35);
  const SFarbe blatt = farbeAus(e, "farbe", typ == "busch" ? rgb(66, 124, 50) : rgb(58, 120, 46));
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
      // A flat umbrella crown.
      for (int i = 0; i < 14; ++i)
      {
        const double w = (hash01(saat, i, 0) - 0.5) * b * 0.8;
        const double y = fy - stammH - h * 0.08 + (hash01(saat, i, 1) - 0.5) * h * 0.1;
        kugel(cr, fx + w, y, b * (0.1 + 0.05 * hash01(saat, i, 2)), blatt.mische(rgb(120, 130, 40), 0.3));
      }
      return;
    }
    const double kx = fx, ky = fy - stammH - h * 0.2, kr = std::min(b * 0.4, h * 0.28);
    // Many small leaf clusters, the upper ones first so the lower ones lie in front.
    struct SBallen
    {
      double x, y, r;
    };
    std::vector<SBallen> ballen;
    for (int i = 0; i < 30; ++i)
    {
      const double w = hash01(saat, i, 0) * 2 * kPi, d = std::sqrt(hash01(saat, i, 1)) * kr * 0.68;
      ballen.push_back({kx + std::cos(w) * d, ky + std::sin(w) * d * 0.85, kr * (0.26 + 0.12 * hash01(saat, i, 2))});
    }
    std::stable_sort(ballen.begin(), ballen.end(), [](const SBallen & a, const SBallen & c) { return a.y < c.y; });
    kugel(cr, kx, ky, kr * 0.75, blatt.mal(0.6));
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
    auto winkel = [&](int i) { return (i + 0.35 * hash01(saat, i, 4)) / wedel * 2 * kPi; };
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int c) { return std::sin(winkel(a)) < std::sin(winkel(c)); });
    for (int i : reihenfolge)
    {
      const double w = winkel(i);
      const double laenge = std::min(b * 0.5 - std::abs(neig) - 1, h * 0.4) * (0.85 + 0.15 * hash01(saat, i, 5));
      const double ex = tx + std::cos(w) * laenge, ey = ty + std::sin(w) * laenge * 0.35 + laenge * 0.45;
      const double cx = tx + std::cos(w) * laenge * 0.55, cy = ty - laenge * 0.3 + std::sin(w) * laenge * 0.15;
      const double breiteMax = laenge * 0.2;
      auto punkt = [&](double t) {
        return SPunkt{(1 - t) * (1 - t) * tx + 2 * t * (1 - t) * cx + t * t * ex, (1 - t) * (1 - t) * ty + 2 * t * (1 - t) * cy + t * t * ey};
      };
      const int n = 22;
      std::vector<SPunkt> links, rechts;
      for (int k = 0; k <= n; ++k)
      {
        const double t = static_cast<double>(k) / n;
        const SPunkt q = punkt(t), q2 = punkt(std::min(1.0, t + 0.01)), q1 = punkt(std::max(0.0, t - 0.01));
        double dx = q2.x - q1.x, dy = q2.y - q1.y;
        const double l = std::max(1e-9, std::hypot(dx, dy));
        dx /= l, dy /= l;
        const double breit = breiteMax * std::sin(kPi * std::min(1.0, t * 1.1)) * (k % 2 ? 1.0 : 0.45);
        links.push_back({q.x - dy * breit, q.y + dx * breit});
        rechts.push_back({q.x + dy * breit, q.y - dx * breit});
      }
      cairo_new_path(cr);
      cairo_move_to(cr, tx, ty);
      for (const SPunkt & q : links)
        cairo_line_to(cr, q.x, q.y);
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
    arm(fx - b * 0.22, fy - h * 0.35, fx - b * 0.22, fy - h * 0.55, b * 0.12);
    arm(fx - b * 0.1, fy - h * 0.35, fx - b * 0.22, fy - h * 0.35, b * 0.12);
    arm(fx + b * 0.22, fy - h * 0.45, fx + b * 0.22, fy - h * 0.62, b * 0.12);
    arm(fx + b * 0.1, fy - h * 0.45, fx + b * 0.22, fy - h * 0.45, b * 0.12);
  }
  else if (typ == "seetang")
  {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i)
    {
      const double x0 = fx + (hash01(saat, i, 0) - 0.5) * b * 0.5;
      const double hoehe = h * (0.5 + 0.4 * hash01(saat, i, 1));
      quelle(cr, rgb(60, 130, 90).mal(0.7 + 0.5 * hash01(saat, i, 2)));
      cairo_set_line_width(cr, b * 0.06);
      cairo_move_to(cr, x0, fy);
      cairo_curve_to(cr, x0 + b * 0.2, fy - hoehe * 0.3, x0 - b * 0.2, fy - hoehe * 0.7, x0 + b * 0.05, fy - hoehe);
      cairo_stroke(cr);
    }
  }
  else // busch
  {
    for (int i = 0; i < 12; ++i)
    {
      const double w = hash01(saat, i, 0) * kPi, d = hash01(saat, i, 1) * b * 0.25;
      kugel(cr, fx + std::cos(w) * d * 1.3, fy - h * 0.22 - std::sin(w) * d, b * (0.16 + 0.06 * hash01(saat, i, 2)),
            blatt.mal(0.85 + 0.3 * hash01(saat, i, 3)));
    }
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
  SFarbe wand, dach, fenster, sockel, rahmen;
};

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

void flaecheMitKante(cairo_t * cr, const SFarbe & f)
{
  quelle(cr, f);
  cairo_fill_preserve(cr);
  quelle(cr, f.mal(0.55).alpha(0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void gebaeude(cairo_t * cr, const SEintrag & e)
{
  const double B = std::max(1, e.ganz("felder_b", 1)), T = std::max(1, e.ganz("felder_t", 1));
  const double W = e.breite, H = e.hoehe;
  const std::uint32_t saat = saatAus(e.pfad);
  SPalette pal = palette(e.text("palette", "strand"), saat);
  pal.wand = farbeAus(e, "wand", pal.wand);
  pal.dach = farbeAus(e, "dach", pal.dach);
  const std::string dachArt = e.text("dachform", "giebel");
  const int stockwerke = std::max(1, e.ganz("stockwerke", 2));
  const int stufen = std::max(1, e.ganz("stufen", 1));
  const int stufe = std::clamp(e.ganz("stufe", stufen - 1), 0, stufen - 1);
  // feld_h: the height of one field's diamond for a field 2 W / (B + T) wide; by default half its width.
  const double fw = 2 * W / (B + T), fh = e.zahl("feld_h", fw / 2);
  // Ground diamond: bottom, right, top, left.
  const SPunkt u{T * fw / 2, H - 1}, r{W, H - 1 - B * fh / 2}, o{B * fw / 2, H - 1 - (B + T) * fh / 2}, l{0, H - 1 - T * fh / 2};
  // The building stands inset from the plot edges.
  const double ein = 0.12;
  auto innen = [&](SPunkt p) { return SPunkt{p.x + ((W / 2) - p.x) * ein, p.y + ((u.y + o.y) / 2 - p.y) * ein}; };
  const SPunkt iu = innen(u), ir = innen(r), io = innen(o), il = innen(l);
  // Plot.
  vieleck(cr, {u, r, o, l});
  quelle(cr, pal.sockel.alpha(0.55));
  cairo_fill(cr);
  const double etage = fh * 1.05;
  // Roofs rise above the walls; everything must stay inside the picture.
  const double dachHoehe = dachArt == "flach" ? 0 : dachArt == "kuppel" ? (ir.x - il.x) * 0.45 : fh * 1.5;
  const double vollHoehe = std::max(etage * 0.6, std::min(etage * stockwerke, io.y - 2 - dachHoehe));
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
  auto fenster = [&](SPunkt a, SPunkt bb, double dunkel) {
    const double laenge = std::hypot(bb.x - a.x, bb.y - a.y);
    const int n = std::max(1, static_cast<int>(laenge / (fw * 0.35)));
    for (int s = 0; s < stockwerke; ++s)
    {
      const double z0 = etage * s + etage * 0.3, z1 = z0 + etage * 0.45;
      if (z1 > hoehe)
        break;
      for (int i = 0; i < n; ++i)
      {
        const double t0 = (i + 0.3) / n, t1 = (i + 0.7) / n;
        const SPunkt p0{a.x + (bb.x - a.x) * t0, a.y + (bb.y - a.y) * t0};
        const SPunkt p1{a.x + (bb.x - a.x) * t1, a.y + (bb.y - a.y) * t1};
        if (s == 0 && i == n / 2 && dunkel > 0.8)
        {
          // The door on the lit face.
          vieleck(cr, {hoch(p0, 0), hoch(p1, 0), hoch(p1, z1), hoch(p0, z1)});
          flaecheMitKante(cr, pal.rahmen.mal(0.5));
          continue;
        }
        if (rund)
        {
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
      cairo_move_to(cr, p.x, p.y + 1);
      cairo_line_to(cr, p.x, p.y - hoehe - 6);
    }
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
  const double phase = bilder > 1 ? std::sin(2 * kPi * bild / bilder) : 0.0;
  const double fx = cw / 2, fy = ch * 0.95;
  const double s = ch / 40.0;
  schatten(cr, fx, fy, 6 * s, 2.2 * s, 0.35);
  const double seit = std::abs(sx);              // 1 = seen from the side
  const double breite = (5.0 - 1.6 * seit) * s; // shoulders narrower from the side
  const bool vonVorn = sy > 0.1;                 // facing the viewer
  // Legs swing along the walking direction.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.6 * s);
  for (int bein = -1; bein <= 1; bein += 2)
  {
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
  kugel(cr, kx, ky, 4.0 * s, haut);
  quelle(cr, haar);
  if (vonVorn)
  {
    cairo_arc(cr, kx, ky - 0.8 * s, 4.1 * s, kPi * 1.05, kPi * 1.95);
    cairo_fill(cr);
    quelle(cr, rgb(40, 30, 30));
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
  auto proj = [&](SPunkt p, double z) {
    const double x = p.x * std::cos(w) - p.y * std::sin(w), y = p.x * std::sin(w) + p.y * std::cos(w);
    return SPunkt{mx + (x - y) * skala, my + (x + y) * skala * 0.5 - z * skala};
  };
  const std::size_t n = grund.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    const SPunkt a = grund[i], b = grund[(i + 1) % n];
    const SPunkt pa = proj(a, 0), pb = proj(b, 0);
    // Outward normal on screen: a face is seen when it points down the screen.
    const double nx = pb.y - pa.y, ny = -(pb.x - pa.x);
    if (ny <= 0 && !(ny == 0 && nx == 0))
      continue;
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
  const double skala = std::min(cw, ch * 2) / 3.2;
  const double mx = cw / 2, my = ch * 0.55;
  schatten(cr, mx, my + skala * 0.15, skala * 1.3, skala * 0.6, 0.35);
  auto rechteck = [](double l, double b, double dx = 0) {
    return std::vector<SPunkt>{{-l / 2 + dx, -b / 2}, {l / 2 + dx, -b / 2}, {l / 2 + dx, b / 2}, {-l / 2 + dx, b / 2}};
  };
  if (typ == "boot" || typ == "uboot")
  {
    const bool u = typ == "uboot";
    std::vector<SPunkt> rumpf = {{-0.9, -0.3}, {0.6, -0.3}, {1.0, 0}, {0.6, 0.3}, {-0.9, 0.3}};
    prisma(cr, mx, my, skala, w, rumpf, 0, 0.3, lack, u ? lack.mal(1.1) : rgb(230, 220, 200));
    prisma(cr, mx, my, skala, w, rechteck(0.5, 0.4, -0.2), 0.3, 0.6, u ? glas : rgb(245, 245, 245), u ? glas.mal(1.2) : rgb(250, 250, 250));
    return;
  }
  // Wheels as dark discs under the body.
  for (double dx : {-0.55, 0.55})
    for (double dy : {-0.38, 0.38})
    {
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
  prisma(cr, mx, my, skala, w, rechteck(bus ? 1.9 : 1.6, 0.8), 0.08, 0.38, lack, lack.mal(1.1));
  prisma(cr, mx, my, skala, w, rechteck(bus ? 1.8 : 0.85, 0.72, bus ? 0 : -0.1), 0.38, bus ? 0.78 : 0.66, glas, lack.mal(1.15));
}

void blatt(cairo_t * cr, const SEintrag & e)
{
  const int zw = std::max(1, e.ganz("zelle_b", e.breite)), zh = std::max(1, e.ganz("zelle_h", e.hoehe));
  const int bilder = std::max(1, e.ganz("bilder", 1)), richtungen = std::max(1, e.ganz("richtungen", 8));
  for (int r = 0; r < richtungen; ++r)
    for (int b = 0; b < bilder; ++b)
    {
      cairo_save(cr);
      cairo_rectangle(cr, b * zw, r * zh, zw, zh);
      cairo_clip(cr);
      cairo_translate(cr, b * zw, r * zh);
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

// A small symbol centred at (x, y) with radius r.
void symbol(cairo_t * cr, const std::string & art, double x, double y, double r, const SFarbe & f)
{
  quelle(cr, f);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, std::max(1.5, r * 0.28));
  if (art == "pfeil_links" || art == "pfeil_rechts" || art == "pfeil_oben" || art == "pfeil_unten")
  {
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
    cairo_move_to(cr, x - r * 0.5, y + r * 0.35 - laune * r * 0.12);
    cairo_curve_to(cr, x - r * 0.2, y + r * 0.35 + laune * r * 0.3, x + r * 0.2, y + r * 0.35 + laune * r * 0.3,
                   x + r * 0.5, y + r * 0.35 - laune * r * 0.12);
    cairo_stroke(cr);
  }
  else if (!art.empty() && art != "keins")
  {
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
  const double zb = 148;
  const double reiheY[3] = {200, 320, 440}, reiheH[3] = {116, 116, 136};
  for (int stueck = 0; stueck < 3; ++stueck)
    for (int spalte = 0; spalte < 7; ++spalte)
    {
      const bool vorne = spalte == 0;
      const int stand = spalte - 1; // water level of a rear part
      const double x = spalte * 147, y = reiheY[stueck], h = reiheH[stueck];
      const double cx = x + zb / 2, cy = y + h - 44;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, zb, h);
      cairo_clip(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      if (stueck == 1)
        cairo_scale(cr, -1, 1);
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
          cairo_rectangle(cr, -86, 12 - stand * 9.0, 172, stand * 9.0);
          quelle(cr, rgb(30, 90 - stand * 8, 200).alpha(0.45 + 0.08 * stand));
          cairo_fill(cr);
        }
      }
      else
      {
        cairo_rectangle(cr, -86, -4, 172, 18);
        quelle(cr, rgb(180, 230, 255).alpha(stueck == 2 ? 0.8 : 0.45));
        cairo_fill(cr);
      }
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
  const double schildX[4] = {294, 588, 441, 735};
  const SFarbe schildFarben[4] = {rgb(240, 200, 40), rgb(170, 170, 170), rgb(240, 200, 40), rgb(170, 170, 170)};
  for (int i = 0; i < 4; ++i)
  {
    const double x = schildX[i], y = 580, h = 123;
    const double fussX = x + zb / 2, fussY = y + h - 44;
    quelle(cr, rgb(60, 60, 60));
    cairo_rectangle(cr, fussX - 3, fussY - 60, 6, 60);
    cairo_fill(cr);
    cairo_rectangle(cr, fussX - 30, fussY - 72, 60, 40);
    quelle(cr, schildFarben[i]);
    cairo_fill_preserve(cr);
    quelle(cr, rgb(30, 30, 30));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (i >= 2)
    {
      cairo_rectangle(cr, fussX - 30, fussY - 44, 60, 12);
      quelle(cr, rgb(60, 170, 70));
      cairo_fill(cr);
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
  const double anteil = (stufe + 1.0) / stufen;
  const SFarbe f = rgb(60, 190, 70).mische(rgb(220, 40, 30), static_cast<double>(stufe) / std::max(1, stufen - 1));
  cairo_rectangle(cr, 1, 1, b - 2, h - 2);
  quelle(cr, rgb(30, 30, 30).alpha(0.75));
  cairo_fill(cr);
  const double innen = h - 6;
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
  symbol(cr, e.text("symbol", "stern"), cx, cy, std::min(rx, ry) * 0.62, farbeAus(e, "farbe", rgb(220, 80, 60)));
}

// ---------------------------------------------------------------------------------------------------
// The controls of the GUI share one look: rounded, a warm wood-and-sea palette, a bevel of light.
void knopf(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string zustand = e.text("zustand", "normal");
  SFarbe grund = farbeAus(e, "farbe", rgb(38, 112, 150));
  if (zustand == "hervor")
    grund = grund.mal(1.22);
  else if (zustand == "gedrueckt" || zustand == "an")
    grund = grund.mal(0.8);
  else if (zustand == "aus")
    grund = grund.mische(rgb(130, 130, 130), 0.75);
  const double r = std::min({b, h}) * (e.text("form") == "rund" ? 0.5 : 0.22);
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
  const SFarbe oben = tief ? grund.mal(0.85) : grund.mal(1.35), unten = tief ? grund.mal(1.1) : grund.mal(0.75);
  cairo_pattern_add_color_stop_rgb(p, 0, oben.r, oben.g, oben.b);
  cairo_pattern_add_color_stop_rgb(p, 1, unten.r, unten.g, unten.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  quelle(cr, zustand == "hervor" ? rgb(255, 230, 140) : rgb(20, 40, 50).alpha(0.85));
  cairo_set_line_width(cr, zustand == "hervor" ? 1.6 : 1.0);
  cairo_stroke(cr);
  // Gloss on the upper half.
  if (!tief && zustand != "aus")
  {
    rund(2.5, 2.5, b - 5.5, h * 0.42, std::max(0.5, r - 2));
    quelle(cr, rgb(255, 255, 255).alpha(0.16));
    cairo_fill(cr);
  }
  const SFarbe zeichen = zustand == "aus" ? rgb(190, 190, 190) : rgb(255, 248, 225);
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
    if (m.x_advance > b * 0.88)
    {
      groesse *= b * 0.88 / m.x_advance;
      cairo_set_font_size(cr, groesse);
      cairo_text_extents(cr, text.c_str(), &m);
    }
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
  const SFarbe unten = farbeAus(e, "farbe2", oben);
  cairo_pattern_t * p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, oben.r, oben.g, oben.b, oben.a);
  cairo_pattern_add_color_stop_rgba(p, 1, unten.r, unten.g, unten.b, unten.a);
  cairo_set_source(cr, p);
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
  const double x = (b - m.width) / 2 - m.x_bearing, y = (h - m.height) / 2 - m.y_bearing;
  cairo_move_to(cr, x + h * 0.03, y + h * 0.04);
  cairo_text_path(cr, text.c_str());
  quelle(cr, rgb(0, 0, 0).alpha(0.35));
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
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
void landschaft(cairo_t * cr, const SEintrag & e)
{
  const double b = e.breite, h = e.hoehe;
  const std::string thema = e.text("thema", "strand");
  const std::uint32_t saat = saatAus(thema) + static_cast<std::uint32_t>(e.ganz("saat", 0));
  auto verlauf = [&](double y0, double y1, SFarbe a, SFarbe z) {
    cairo_pattern_t * p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, z.r, z.g, z.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y0, b, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  auto einsetzen = [&](const std::string & art, double x, double y, double w, double hh, const std::string & typ,
                       const std::string & extra = "") {
    SEintrag s;
    s.art = art;
    s.pfad = art + typ + extra;
    s.breite = static_cast<int>(w);
    s.hoehe = static_cast<int>(hh);
    s.werte["typ"] = typ;
    s.werte["palette"] = typ;
    if (!extra.empty())
      s.werte["dachform"] = extra;
    s.werte["felder_b"] = s.werte["felder_t"] = "2";
    s.werte["stockwerke"] = extra == "flach" ? "3" : "1";
    s.werte["saat"] = std::to_string(static_cast<int>(x));
    cairo_save(cr);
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
  // Sea with a sandy beach and palms.
  verlauf(h * 0.5, h * 0.72, rgb(40, 140, 190), rgb(70, 190, 200));
  quelle(cr, rgb(255, 255, 255).alpha(0.45));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 30; ++i)
  {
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
}

bool zeichne(cairo_surface_t * s, cairo_t * cr, const SEintrag & e)
{
  // Kinds and their keys:
  //   boden typ= saat=                      uebergang typ= seite= modus=ecke saat=
  //   wasser phase= phasen= tief= hell=     brandung phase= phasen=
  //   weg typ=strasse|schotter|fussweg|steg verbindungen=<n,o,s,w> breite=
  //   pflanze typ=laub|akazie|palme|busch|kaktus|seetang farbe= blueten=ja
  //   gebaeude felder_b= felder_t= palette=strand|safari|tiefsee stockwerke= dachform=giebel|flach|kuppel|zelt|stroh
  //            stufe= stufen= wand= dach=
  //   figuren / fahrzeuge zelle_b= zelle_h= bilder= richtungen= (people: haut= oberteil= hose= haar= hut=;
  //            vehicles: typ=auto|bus|boot|uboot farbe=)
  //   zeiger farbe=   markierung form=ring|raute|gitter|pfeil|flaeche farbe=   blase symbol= farbe=   pegel stufe= stufen=   tiefseesatz
  //   knopf zustand=normal|hervor|gedrueckt|an|aus symbol= text= farbe= form=rund (symbol gesicht0..gesicht4: a
  //   face from happy to sad)
  //   rahmen farbe=   flaeche farbe= farbe2= rand= rundung=   schrift text=   landschaft thema=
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
    gebaeude(cr, e);
  else if (a == "figuren" || a == "fahrzeuge")
    blatt(cr, e);
  else if (a == "zeiger")
    zeiger(cr, e);
  else if (a == "markierung")
    markierung(cr, e);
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
  std::uint8_t r, g, b, a;
};

SPixel lesePixel(cairo_surface_t * s, int x, int y)
{
  const unsigned char * d = cairo_image_surface_get_data(s);
  std::uint32_t p;
  std::memcpy(&p, d + static_cast<std::size_t>(y) * cairo_image_surface_get_stride(s) + x * 4, 4);
  const std::uint32_t a = p >> 24;
  auto k = [&](std::uint32_t v) { return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a)); };
  return {k((p >> 16) & 0xFF), k((p >> 8) & 0xFF), k(p & 0xFF), static_cast<std::uint8_t>(a)};
}

void pngSchreiben(png_structp png, png_bytep daten, png_size_t laenge)
{
  static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(daten), laenge);
}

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
  jpeg_error_mgr fehler;
  info.err = jpeg_std_error(&fehler);
  jpeg_create_compress(&info);
  unsigned char * puffer = nullptr;
  unsigned long groesse = 0;
  jpeg_mem_dest(&info, &puffer, &groesse);
  info.image_width = static_cast<JDIMENSION>(b);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> zeile(static_cast<std::size_t>(b) * 3);
  while (info.next_scanline < info.image_height)
  {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < b; ++x)
    {
      const SPixel p = lesePixel(s, x, y);
      zeile[x * 3 + 0] = p.r;
      zeile[x * 3 + 1] = p.g;
      zeile[x * 3 + 2] = p.b;
    }
    JSAMPROW reihe = zeile.data();
    jpeg_write_scanlines(&info, &reihe, 1);
  }
  jpeg_finish_compress(&info);
  aus.assign(reinterpret_cast<const char *>(puffer), groesse);
  jpeg_destroy_compress(&info);
  std::free(puffer);
  return true;
}

// 24-bit BMP, bottom-up; transparent pixels become magenta, the usual colour key of BMP pictures.
bool alsBmp(cairo_surface_t * s, std::string & aus)
{
  const int b = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int zeile = (b * 3 + 3) & ~3;
  const std::uint32_t groesse = 54 + static_cast<std::uint32_t>(zeile) * h;
  aus.assign(54, '\0');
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
  aus[26] = 1;
  aus[28] = 24;
  setze32(34, static_cast<std::uint32_t>(zeile) * h);
  setze32(38, 2835);
  setze32(42, 2835);
  for (int y = h - 1; y >= 0; --y)
  {
    std::string z(static_cast<std::size_t>(zeile), '\0');
    for (int x = 0; x < b; ++x)
    {
      SPixel p = lesePixel(s, x, y);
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

bool schreibeWennAnders(const std::filesystem::path & ziel, const std::string & inhalt)
{
  {
    std::ifstream alt(ziel, std::ios::binary);
    if (alt)
    {
      std::string vorher((std::istreambuf_iterator<char>(alt)), std::istreambuf_iterator<char>());
      if (vorher == inhalt)
        return true;
    }
  }
  std::error_code fehler;
  std::filesystem::create_directories(ziel.parent_path(), fehler);
  std::ofstream neu(ziel, std::ios::binary | std::ios::trunc);
  neu << inhalt;
  return static_cast<bool>(neu);
}

// ---------------------------------------------------------------------------------------------------
// Reading the recipe.
bool leseZeile(const std::string & zeile, SEintrag & e)
{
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
  if (inAnf || teile.size() < 4)
    return false;
  e.pfad = teile[0];
  char * ende = nullptr;
  e.breite = static_cast<int>(std::strtol(teile[1].c_str(), &ende, 10));
  if (*ende)
    return false;
  e.hoehe = static_cast<int>(std::strtol(teile[2].c_str(), &ende, 10));
  if (*ende)
    return false;
  e.art = teile[3];
  for (std::size_t i = 4; i < teile.size(); ++i)
  {
    const std::size_t gl = teile[i].find('=');
    if (gl == std::string::npos || gl == 0)
      return false;
    e.werte[teile[i].substr(0, gl)] = teile[i].substr(gl + 1);
  }
  return e.breite > 0 && e.hoehe > 0 && e.breite <= 4096 && e.hoehe <= 4096 &&
         e.pfad.find("..") == std::string::npos && e.pfad[0] != '/' && e.pfad.find('\\') == std::string::npos;
}

struct SErgebnis
{
  bool gut = false;
  cairo_surface_t * vorschau = nullptr; // small copy for the overview, or null
};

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
    return erg;
  }
  std::string endung = std::filesystem::path(e.pfad).extension().string();
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string inhalt;
  const bool ok = endung == ".jpg" || endung == ".jpeg" ? alsJpeg(s, inhalt)
                  : endung == ".bmp"                    ? alsBmp(s, inhalt)
                                                        : alsPng(s, inhalt);
  erg.gut = ok && schreibeWennAnders(wurzel / e.pfad, inhalt);
  if (!erg.gut)
    std::cerr << e.pfad << ": nicht geschrieben\n";
  if (mitVorschau)
  {
    const double f = std::min(1.0, 96.0 / std::max(e.breite, e.hoehe));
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

// The group of a picture on the overview: its folder.
std::string gruppe(const std::string & pfad)
{
  const std::size_t p = pfad.find_last_of('/');
  return p == std::string::npos ? "" : pfad.substr(0, p);
}

bool schreibeUebersicht(const std::vector<SEintrag> & eintraege, std::vector<SErgebnis> & erg, const std::string & ziel)
{
  // Groups in recipe order of first appearance, pictures in recipe order within a group.
  std::vector<std::string> gruppen;
  for (const SEintrag & e : eintraege)
    if (std::find(gruppen.begin(), gruppen.end(), gruppe(e.pfad)) == gruppen.end())
      gruppen.push_back(gruppe(e.pfad));
  const int zelle = 104, spalten = 16, titel = 22, breite = spalten * zelle + 16;
  int hoehe = 8;
  for (const std::string & g : gruppen)
  {
    const auto n = std::count_if(eintraege.begin(), eintraege.end(), [&](const SEintrag & e) { return gruppe(e.pfad) == g; });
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
    cairo_show_text(cr, g.c_str());
    y += titel;
    int i = 0;
    for (std::size_t k = 0; k < eintraege.size(); ++k)
    {
      if (gruppe(eintraege[k].pfad) != g || !erg[k].vorschau)
        continue;
      const int x0 = 8 + (i % spalten) * zelle, y0 = y + (i / spalten) * zelle;
      // A checkerboard shows transparency.
      for (int cy = 0; cy < 12; ++cy)
        for (int cx = 0; cx < 12; ++cx)
        {
          const double v = (cx + cy) % 2 ? 0.32 : 0.26;
          cairo_set_source_rgb(cr, v, v, v);
          cairo_rectangle(cr, x0 + cx * 8, y0 + cy * 8, 8, 8);
          cairo_fill(cr);
        }
      const int vb = cairo_image_surface_get_width(erg[k].vorschau), vh = cairo_image_surface_get_height(erg[k].vorschau);
      cairo_set_source_surface(cr, erg[k].vorschau, x0 + (96 - vb) / 2, y0 + (96 - vh) / 2);
      cairo_paint(cr);
      ++i;
    }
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

int main(int argc, char ** argv)
{
  std::string uebersicht;
  std::vector<std::string> argumente;
  for (int a = 1; a < argc; ++a)
  {
    const std::string arg = argv[a];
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
      if (zeile.empty() || zeile[0] == '#' || zeile.find_first_not_of(" \t\r") == std::string::npos)
        continue;
      SEintrag e;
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
  std::atomic<std::size_t> naechster{0};
  const unsigned anzahl = std::max(1U, std::min(8U, std::thread::hardware_concurrency()));
  std::vector<std::thread> arbeiter;
  for (unsigned t = 0; t < anzahl; ++t)
    arbeiter.emplace_back([&]() {
      for (std::size_t i = naechster++; i < eintraege.size(); i = naechster++)
        erg[i] = mache(eintraege[i], wurzel, !uebersicht.empty());
    });
  for (std::thread & t : arbeiter)
    t.join();
  int bilder = 0;
  for (const SErgebnis & r : erg)
    r.gut ? ++bilder : ++fehler;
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
  FcFini();
  const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
  std::cout << bilder << " Bilder in " << dauer.count() << " ms\n";
  return fehler == 0 ? 0 : 1;
}
