// Makes the game's placeholder pictures from a recipe, so that the repository holds how each picture
// looks rather than the picture itself: flat coloured shapes with an outline and a readable label.
//
// Recipe lines (blank lines and lines starting with '#' are skipped):
//   <path below the data root> <width> <height> <fill AARRGGBB> <outline AARRGGBB> [<form>] ["label"]
// form: "rechteck" (default), "raute" (a field's diamond), "kreis", "leer" (transparent but for the label).
// PNG or JPEG by the path's extension. A file is only rewritten when its content changes.

#include <png.h>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SBild
{
  int breite = 0;
  int hoehe = 0;
  std::vector<std::uint32_t> pixel; // ARGB
  void setze(int x, int y, std::uint32_t farbe)
  {
    if (x >= 0 && y >= 0 && x < breite && y < hoehe)
      pixel[static_cast<std::size_t>(y) * breite + x] = farbe;
  }
};

// A 5x7 font for labels: each glyph is 7 rows of 5 bits.
struct SZeichen
{
  char c;
  std::uint8_t zeilen[7];
};
const SZeichen kSchrift[] = {
  {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
  {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
  {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
  {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
  {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
  {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
  {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
  {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
  {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
  {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
  {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
  {'.', {0, 0, 0, 0, 0, 12, 12}},      {',', {0, 0, 0, 0, 12, 4, 8}},       {'-', {0, 0, 0, 31, 0, 0, 0}},
  {'+', {0, 4, 4, 31, 4, 4, 0}},       {'!', {4, 4, 4, 4, 4, 0, 4}},        {'?', {14, 17, 1, 2, 4, 0, 4}},
  {':', {0, 12, 12, 0, 12, 12, 0}},    {'/', {1, 1, 2, 4, 8, 16, 16}},      {'(', {2, 4, 8, 8, 8, 4, 2}},
  {')', {8, 4, 2, 2, 2, 4, 8}},        {'%', {24, 25, 2, 4, 8, 19, 3}},     {'<', {2, 4, 8, 16, 8, 4, 2}},
  {'>', {8, 4, 2, 1, 2, 4, 8}},        {'_', {0, 0, 0, 0, 0, 0, 31}},       {'=', {0, 0, 31, 0, 31, 0, 0}},
};

const SZeichen * glyphe(char c)
{
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const SZeichen & z : kSchrift)
    if (z.c == c)
      return &z;
  return nullptr;
}

void schreibeText(SBild & bild, const std::string & text, std::uint32_t farbe)
{
  if (text.empty())
    return;
  const int n = static_cast<int>(text.size());
  // Largest whole scale at which the label fits with a margin.
  int skala = std::max(1, std::min((bild.breite - 4) / (n * 6), (bild.hoehe - 4) / 9));
  const int breite = n * 6 * skala - skala;
  int x0 = (bild.breite - breite) / 2;
  const int y0 = (bild.hoehe - 7 * skala) / 2;
  for (char c : text)
  {
    if (const SZeichen * g = glyphe(c))
      for (int zeile = 0; zeile < 7; ++zeile)
        for (int spalte = 0; spalte < 5; ++spalte)
          if (g->zeilen[zeile] & (16 >> spalte))
            for (int dy = 0; dy < skala; ++dy)
              for (int dx = 0; dx < skala; ++dx)
                bild.setze(x0 + spalte * skala + dx, y0 + zeile * skala + dy, farbe);
    x0 += 6 * skala;
  }
}

bool drinnen(const std::string & form, int x, int y, int b, int h)
{
  const double fx = (x + 0.5) / b * 2.0 - 1.0, fy = (y + 0.5) / h * 2.0 - 1.0;
  if (form == "raute")
    return std::abs(fx) + std::abs(fy) <= 1.0;
  if (form == "kreis")
    return fx * fx + fy * fy <= 1.0;
  if (form == "leer")
    return false;
  return true;
}

SBild male(int b, int h, std::uint32_t fuellung, std::uint32_t rand, const std::string & form, const std::string & text)
{
  SBild bild{b, h, std::vector<std::uint32_t>(static_cast<std::size_t>(b) * h, 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
      if (drinnen(form, x, y, b, h))
      {
        const bool amRand = !drinnen(form, x - 1, y, b, h) || !drinnen(form, x + 1, y, b, h) ||
                            !drinnen(form, x, y - 1, b, h) || !drinnen(form, x, y + 1, b, h) || x == 0 ||
                            y == 0 || x == b - 1 || y == h - 1;
        bild.setze(x, y, amRand ? rand : fuellung);
      }
  schreibeText(bild, text, rand);
  return bild;
}

void pngSchreiben(png_structp png, png_bytep daten, png_size_t laenge)
{
  auto * ziel = static_cast<std::string *>(png_get_io_ptr(png));
  ziel->append(reinterpret_cast<const char *>(daten), laenge);
}

bool alsPng(const SBild & bild, std::string & aus)
{
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info)
    return false;
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &aus, pngSchreiben, nullptr);
  png_set_IHDR(png, info, bild.breite, bild.hoehe, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> zeile(static_cast<std::size_t>(bild.breite) * 4);
  for (int y = 0; y < bild.hoehe; ++y)
  {
    for (int x = 0; x < bild.breite; ++x)
    {
      const std::uint32_t p = bild.pixel[static_cast<std::size_t>(y) * bild.breite + x];
      zeile[x * 4 + 0] = (p >> 16) & 0xFF;
      zeile[x * 4 + 1] = (p >> 8) & 0xFF;
      zeile[x * 4 + 2] = p & 0xFF;
      zeile[x * 4 + 3] = (p >> 24) & 0xFF;
    }
    png_write_row(png, zeile.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool alsJpeg(const SBild & bild, std::string & aus)
{
  jpeg_compress_struct info;
  jpeg_error_mgr fehler;
  info.err = jpeg_std_error(&fehler);
  jpeg_create_compress(&info);
  unsigned char * puffer = nullptr;
  unsigned long groesse = 0;
  jpeg_mem_dest(&info, &puffer, &groesse);
  info.image_width = static_cast<JDIMENSION>(bild.breite);
  info.image_height = static_cast<JDIMENSION>(bild.hoehe);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> zeile(static_cast<std::size_t>(bild.breite) * 3);
  while (info.next_scanline < info.image_height)
  {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < bild.breite; ++x)
    {
      const std::uint32_t p = bild.pixel[static_cast<std::size_t>(y) * bild.breite + x];
      zeile[x * 3 + 0] = (p >> 16) & 0xFF;
      zeile[x * 3 + 1] = (p >> 8) & 0xFF;
      zeile[x * 3 + 2] = p & 0xFF;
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
} // namespace

int main(int argc, char ** argv)
{
  if (argc < 3)
  {
    std::cerr << "Aufruf: bildgenerator <datenwurzel> <rezept>...\n";
    return 2;
  }
  const std::filesystem::path wurzel = argv[1];
  int fehler = 0, bilder = 0;
  for (int a = 2; a < argc; ++a)
  {
    std::ifstream rezept(argv[a]);
    if (!rezept)
    {
      std::cerr << argv[a] << ": nicht lesbar\n";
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
      std::istringstream ein(zeile);
      std::string pfad, form = "rechteck", text;
      int b = 0, h = 0;
      std::string fuellText, randText;
      ein >> pfad >> b >> h >> fuellText >> randText;
      std::string rest;
      std::getline(ein, rest);
      std::size_t q = rest.find('"');
      std::string vorText = q == std::string::npos ? rest : rest.substr(0, q);
      std::istringstream formEin(vorText);
      formEin >> form;
      if (form.empty())
        form = "rechteck";
      if (q != std::string::npos)
      {
        std::size_t e = rest.find('"', q + 1);
        text = rest.substr(q + 1, e == std::string::npos ? std::string::npos : e - q - 1);
      }
      std::uint32_t fuellung = 0, rand = 0;
      bool gut = !pfad.empty() && b > 0 && h > 0 && b <= 4096 && h <= 4096 && pfad.find("..") == std::string::npos &&
                 pfad[0] != '/';
      try
      {
        fuellung = static_cast<std::uint32_t>(std::stoul(fuellText, nullptr, 16));
        rand = static_cast<std::uint32_t>(std::stoul(randText, nullptr, 16));
      }
      catch (...)
      {
        gut = false;
      }
      if (!gut)
      {
        std::cerr << argv[a] << ":" << nummer << ": unbrauchbare Zeile\n";
        ++fehler;
        continue;
      }
      const SBild bild = male(b, h, fuellung, rand, form, text);
      std::string inhalt;
      std::string endung = std::filesystem::path(pfad).extension().string();
      std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
      const bool ok = (endung == ".jpg" || endung == ".jpeg") ? alsJpeg(bild, inhalt) : alsPng(bild, inhalt);
      if (!ok || !schreibeWennAnders(wurzel / pfad, inhalt))
      {
        std::cerr << pfad << ": nicht geschrieben\n";
        ++fehler;
        continue;
      }
      ++bilder;
    }
  }
  std::cout << bilder << " Bilder\n";
  return fehler == 0 ? 0 : 1;
}
