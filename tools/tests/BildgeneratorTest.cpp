// The picture generator on the real recipe: every picture the data files name is made with the size
// they expect, two runs give the same bytes, and ground and water textures tile.

#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const fs::path kQuelle = FERIANT_QUELLVERZEICHNIS;

std::string leseDatei(const fs::path & p)
{
  std::ifstream ein(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Runs the generator on the real recipes into a fresh data root; the exit code is returned.
int erzeuge(const fs::path & wurzel, const std::vector<fs::path> & rezepte, const std::string & zusatz = "")
{
  fs::remove_all(wurzel);
  fs::create_directories(wurzel);
  std::string befehl = std::string("\"") + BILDGENERATOR + "\" " + zusatz + " \"" + wurzel.string() + "\"";
  for (const fs::path & r : rezepte)
    befehl += " \"" + r.string() + "\"";
  befehl += " > \"" + (wurzel / "ausgabe.txt").string() + "\" 2>&1";
  const int rc = std::system(befehl.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::vector<fs::path> echteRezepte()
{
  std::vector<fs::path> r;
  for (const auto & e : fs::directory_iterator(kQuelle / "tools" / "daten"))
    if (e.path().extension() == ".rezept")
      r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

struct SRgba
{
  int breite = 0, hoehe = 0;
  std::vector<std::uint8_t> pixel;
  const std::uint8_t * at(int x, int y) const { return &pixel[(static_cast<std::size_t>(y) * breite + x) * 4]; }
};

bool lesePng(const fs::path & p, SRgba & bild)
{
  png_image bildInfo{};
  bildInfo.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&bildInfo, p.c_str()))
    return false;
  bildInfo.format = PNG_FORMAT_RGBA;
  bild.breite = static_cast<int>(bildInfo.width);
  bild.hoehe = static_cast<int>(bildInfo.height);
  bild.pixel.resize(PNG_IMAGE_SIZE(bildInfo));
  const bool ok = png_image_finish_read(&bildInfo, nullptr, bild.pixel.data(), 0, nullptr) != 0;
  png_image_free(&bildInfo);
  return ok;
}

// Width and height from the file's header (PNG, JPEG or BMP); (0, 0) when unreadable.
std::pair<int, int> bildGroesse(const fs::path & p)
{
  const std::string d = leseDatei(p);
  auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(d[i])); };
  if (d.size() > 24 && d.compare(1, 3, "PNG") == 0)
    return {static_cast<int>(u8(16) << 24 | u8(17) << 16 | u8(18) << 8 | u8(19)),
            static_cast<int>(u8(20) << 24 | u8(21) << 16 | u8(22) << 8 | u8(23))};
  if (d.size() > 26 && d[0] == 'B' && d[1] == 'M')
    return {static_cast<int>(u8(18) | u8(19) << 8 | u8(20) << 16 | u8(21) << 24),
            static_cast<int>(u8(22) | u8(23) << 8 | u8(24) << 16 | u8(25) << 24)};
  if (d.size() > 4 && u8(0) == 0xFF && u8(1) == 0xD8)
    for (std::size_t i = 2; i + 9 < d.size();)
    {
      if (u8(i) != 0xFF)
        break;
      const unsigned marke = u8(i + 1), laenge = u8(i + 2) << 8 | u8(i + 3);
      if (marke >= 0xC0 && marke <= 0xC3)
        return {static_cast<int>(u8(i + 7) << 8 | u8(i + 8)), static_cast<int>(u8(i + 5) << 8 | u8(i + 6))};
      i += 2 + laenge;
    }
  return {0, 0};
}

// The path register: variable -> value; a value below a media folder lies under global/.
std::map<std::string, std::string> pfadVariablen()
{
  std::map<std::string, std::string> v;
  std::istringstream ein(leseDatei(kQuelle / "data/global/data/config/PfadeVerzeichnis.cfg"));
  std::string zeile;
  while (std::getline(ein, zeile))
  {
    std::istringstream w(zeile);
    std::string name, gleich, wert;
    if (w >> name >> gleich >> wert && gleich == "=" && name.size() > 2 && name.front() == '%' && name.back() == '%')
      v[name] = wert;
  }
  return v;
}

std::string aufloesen(std::string name, const std::map<std::string, std::string> & variablen)
{
  for (const auto & [var, wert] : variablen)
    if (name.rfind(var, 0) == 0)
      name = wert + name.substr(var.size());
  if (name.rfind("global/", 0) != 0)
    name = "global/" + name;
  return name;
}

struct SErwartung
{
  std::set<std::string> quellen; // data files naming the picture
  int breite = 0, hoehe = 0;     // 0: no size fixed by the data
  std::vector<std::array<int, 4>> ausschnitte;
};

bool istNamensZeichen(char c)
{
  return std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '_' || c == '.' || c == '/' || c == '-';
}

bool endetAufBild(const std::string & t, std::size_t ende)
{
  if (ende < 4)
    return false;
  std::string e = t.substr(ende - 4, 4);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
  return e == ".png" || e == ".jpg" || e == ".bmp";
}

// Every picture the data files name, with the size an animation definition fixes and the cut-outs a
// cache lists.
std::map<std::string, SErwartung> genannteBilder()
{
  const auto variablen = pfadVariablen();
  std::map<std::string, SErwartung> bilder;
  for (auto it = fs::recursive_directory_iterator(kQuelle / "data"); it != fs::recursive_directory_iterator(); ++it)
  {
    const fs::directory_entry & e = *it;
    // The player's own folder holds what a run of the game (or a display test) wrote, not shipped data.
    if (e.is_directory() && e.path() == kQuelle / "data" / "benutzer")
    {
      it.disable_recursion_pending();
      continue;
    }
    const std::string art = e.path().extension().string();
    if (!e.is_regular_file() || endetAufBild(e.path().string(), e.path().string().size()) || art == ".wav" ||
        art == ".ogg" || art == ".mp3")
      continue;
    // The film programs built into the data root are programs, not data that names pictures.
    if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
      continue;
    const std::string t = leseDatei(e.path());
    const std::string quelle = fs::relative(e.path(), kQuelle / "data").string();
    // Names: a run of name characters ending in a picture extension; "(x,y,w,h)" after it is a cut-out.
    for (std::size_t i = 0; i < t.size();)
    {
      if (!istNamensZeichen(t[i]))
      {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < t.size() && istNamensZeichen(t[j]))
        ++j;
      if (endetAufBild(t, j))
      {
        // A bare picture name (no folder, no variable) names a picture beside the list, as the
        // vegetation lists do.
        const std::string name = t.substr(i, j - i);
        const bool nebenan = name.find_first_of("/%") == std::string::npos;
        SErwartung & s = bilder[nebenan ? fs::relative(e.path().parent_path() / name, kQuelle / "data").string()
                                        : aufloesen(name, variablen)];
        s.quellen.insert(quelle);
        std::array<int, 4> r{};
        int gelesen = 0;
        if (std::sscanf(t.c_str() + j, " (%d,%d,%d,%d)%n", &r[0], &r[1], &r[2], &r[3], &gelesen) == 4 && gelesen > 0)
          s.ausschnitte.push_back(r);
      }
      i = j;
    }
    // An animation definition: a line "<sheet> <n> (x,y)", then "@ w,h,frames,directions" lines; the
    // sheet holds the frames side by side and one row per direction.
    std::istringstream zeilen(t);
    std::string zeile, blatt;
    while (std::getline(zeilen, zeile))
    {
      std::istringstream w(zeile);
      std::string erstes;
      w >> erstes;
      int zb = 0, zh = 0, bilderZahl = 0, richtungen = 0;
      if (endetAufBild(erstes, erstes.size()) && zeile.find('(') != std::string::npos)
        blatt = aufloesen(erstes, variablen);
      else if (!blatt.empty() && erstes.rfind('@', 0) == 0 &&
               std::sscanf(zeile.c_str() + zeile.find('@') + 1, " %d,%d,%d,%d", &zb, &zh, &bilderZahl, &richtungen) == 4)
      {
        SErwartung & s = bilder[blatt];
        s.breite = std::max(s.breite, zb * bilderZahl);
        s.hoehe += zh * richtungen;
      }
    }
  }
  return bilder;
}

// Mean absolute difference of the colour channels between two columns (or rows).
double spaltenAbstand(const SRgba & b, int x0, int x1)
{
  double summe = 0;
  for (int y = 0; y < b.hoehe; ++y)
    for (int k = 0; k < 3; ++k)
      summe += std::abs(b.at(x0, y)[k] - b.at(x1, y)[k]);
  return summe / (b.hoehe * 3);
}

double zeilenAbstand(const SRgba & b, int y0, int y1)
{
  double summe = 0;
  for (int x = 0; x < b.breite; ++x)
    for (int k = 0; k < 3; ++k)
      summe += std::abs(b.at(x, y0)[k] - b.at(x, y1)[k]);
  return summe / (b.breite * 3);
}

// True when the seam between the last and the first column (and row) is no rougher than the picture
// is between neighbouring columns (rows) anyway.
bool kachelt(const SRgba & b)
{
  double spalten = 0, zeilen = 0;
  for (int x = 0; x + 1 < b.breite; ++x)
    spalten += spaltenAbstand(b, x, x + 1);
  for (int y = 0; y + 1 < b.hoehe; ++y)
    zeilen += zeilenAbstand(b, y, y + 1);
  spalten /= b.breite - 1;
  zeilen /= b.hoehe - 1;
  return spaltenAbstand(b, b.breite - 1, 0) <= spalten * 1.5 + 1.0 && zeilenAbstand(b, b.hoehe - 1, 0) <= zeilen * 1.5 + 1.0;
}

class BildgeneratorTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    msWurzel = fs::temp_directory_path() / ("feriant_bilder_" + std::to_string(::getpid()));
    msErgebnis = erzeuge(msWurzel / "eins", echteRezepte(), "--uebersicht \"" + (msWurzel / "uebersicht.png").string() + "\"");
  }
  static void TearDownTestSuite() { fs::remove_all(msWurzel); }
  static inline fs::path msWurzel;
  static inline int msErgebnis = -1;
};

TEST_F(BildgeneratorTest, MachtJedesBildDasDieDatenNennenInIhrerGroesse)
{
  ASSERT_EQ(msErgebnis, 0) << leseDatei(msWurzel / "eins/ausgabe.txt");
  const auto bilder = genannteBilder();
  ASSERT_EQ(bilder.count("global/grafik/szenarien/kapitel_strand.png"), 1u) << "the scan of the data files finds nothing";
  for (const auto & [pfad, erwartet] : bilder)
  {
    const fs::path datei = msWurzel / "eins" / pfad;
    const std::string genannt = "genannt in " + *erwartet.quellen.begin();
    ASSERT_TRUE(fs::exists(datei)) << pfad << " fehlt, " << genannt;
    const auto [b, h] = bildGroesse(datei);
    EXPECT_GT(b, 0) << pfad;
    EXPECT_GT(h, 0) << pfad;
    if (erwartet.breite > 0)
    {
      EXPECT_EQ(b, erwartet.breite) << pfad << ", " << genannt;
      EXPECT_EQ(h, erwartet.hoehe) << pfad << ", " << genannt;
    }
    for (const auto & r : erwartet.ausschnitte)
      EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= b && r[1] + r[3] <= h)
        << pfad << ": Ausschnitt (" << r[0] << "," << r[1] << "," << r[2] << "," << r[3] << ") liegt nicht im Bild";
  }
  // The animation sheets are fixed by their definitions, not only named.
  EXPECT_EQ(bilder.at("global/grafik/urlauber/urlauber.png").breite, 96);
  EXPECT_EQ(bilder.at("global/grafik/urlauber/urlauber.png").hoehe, 320);
  // The overview shows the set.
  const auto [ub, uh] = bildGroesse(msWurzel / "uebersicht.png");
  EXPECT_GT(ub, 0);
  EXPECT_GT(uh, 0);
}

// The scene's pictures (buildings, sites, plants) have their variant for the lower detail levels at
// half the size beside them; icons, which windows draw pixel for pixel, have none.
TEST_F(BildgeneratorTest, SzenenBilderHabenEineHalbGrosseVariante)
{
  ASSERT_EQ(msErgebnis, 0);
  const fs::path eins = msWurzel / "eins";
  for (const char * pfad : {"global/grafik/gebaeude/Strandhotel", "global/grafik/gebaeude/baustelle/baustelle_3x3_2",
                            "global/grafik/gestruepp/baum0"})
  {
    const auto [b, h] = bildGroesse(eins / (std::string(pfad) + ".png"));
    const auto [bn, hn] = bildGroesse(eins / (std::string(pfad) + "_low.png"));
    EXPECT_EQ(bn, (b + 1) / 2) << pfad;
    EXPECT_EQ(hn, (h + 1) / 2) << pfad;
  }
  EXPECT_FALSE(fs::exists(eins / "global/grafik/gebaeude/ikon_Strandhotel_low.png"));
}

TEST_F(BildgeneratorTest, ZweiLaeufeGebenDieselbenBytes)
{
  ASSERT_EQ(msErgebnis, 0);
  ASSERT_EQ(erzeuge(msWurzel / "zwei", echteRezepte()), 0);
  int verglichen = 0;
  for (const auto & e : fs::recursive_directory_iterator(msWurzel / "eins"))
  {
    if (!e.is_regular_file() || e.path().filename() == "ausgabe.txt")
      continue;
    const fs::path zwei = msWurzel / "zwei" / fs::relative(e.path(), msWurzel / "eins");
    ASSERT_TRUE(fs::exists(zwei)) << zwei;
    EXPECT_TRUE(leseDatei(e.path()) == leseDatei(zwei)) << e.path() << " unterscheidet sich";
    ++verglichen;
  }
  EXPECT_GT(verglichen, 100);
}

TEST_F(BildgeneratorTest, BodenUndWasserKachelnNahtlos)
{
  ASSERT_EQ(msErgebnis, 0);
  int geprueft = 0;
  std::vector<fs::path> ordner;
  for (const char * welt : {"global", "strand", "safari", "tiefsee"})
    for (const char * art : {"grafik/untergrund", "grafik/wasser"})
      if (fs::is_directory(msWurzel / "eins" / welt / art))
        ordner.push_back(msWurzel / "eins" / welt / art);
  for (const fs::path & o : ordner)
    for (const auto & e : fs::directory_iterator(o))
    {
      const std::string n = e.path().filename().string();
      if (n.rfind("untergrund", 0) != 0 && n.rfind("w_", 0) != 0)
        continue;
      SRgba bild;
      ASSERT_TRUE(lesePng(e.path(), bild)) << n;
      EXPECT_TRUE(kachelt(bild)) << e.path() << " hat eine sichtbare Naht";
      ++geprueft;
    }
  EXPECT_GE(geprueft, 6 * 3 + 2 * 5 * 3);
  // The measure itself sees a seam: a scene (sky above, sand below) does not tile.
  SRgba szene;
  ASSERT_TRUE(lesePng(msWurzel / "eins/global/grafik/szenarien/kapitel_strand.png", szene));
  EXPECT_FALSE(kachelt(szene));
}

// A world's picture takes the place of the global one of its name, and a numbered set ends at its
// first gap: a world that replaces part of a set would show the global rest beside its own (a green
// conifer in the savanna), and a picture of another size would stand off its reference point.
TEST_F(BildgeneratorTest, WeltenErsetzenGanzeSaetzeInDerGroesseDerGlobalen)
{
  ASSERT_EQ(msErgebnis, 0);
  const fs::path eins = msWurzel / "eins";
  const std::regex nummeriert(R"((.*?)(\d+)\.png)");
  int geprueft = 0;
  for (const char * welt : {"strand", "safari", "tiefsee"})
    for (const char * art : {"grafik/gestruepp", "grafik/untergrund", "grafik/wasser", "grafik/uekarte"})
    {
      const fs::path ordner = eins / welt / art;
      if (!fs::is_directory(ordner))
        continue;
      std::set<std::string> saetze;
      for (const auto & e : fs::directory_iterator(ordner))
      {
        const std::string n = e.path().filename().string();
        const fs::path global = eins / "global" / art / n;
        ASSERT_TRUE(fs::exists(global)) << e.path() << " ersetzt kein globales Bild";
        EXPECT_EQ(bildGroesse(e.path()), bildGroesse(global)) << e.path();
        ++geprueft;
        std::smatch m;
        // The minimap loads each ground kind's colour by itself, so its pictures form no set.
        if (std::string(art) != "grafik/uekarte" && std::regex_match(n, m, nummeriert))
          saetze.insert(m[1].str());
      }
      for (const auto & e : fs::directory_iterator(eins / "global" / art))
      {
        const std::string n = e.path().filename().string();
        std::smatch m;
        if (std::regex_match(n, m, nummeriert) && saetze.count(m[1].str()))
        {
          EXPECT_TRUE(fs::exists(ordner / n)) << welt << " ersetzt den Satz \"" << m[1].str() << "\" ohne " << n;
        }
      }
    }
  EXPECT_GT(geprueft, 2 * 17 * 2);
}

// The savanna's and the deep sea's vegetation is no leafy forest: few of a plant's opaque pixels are
// leaf green, while the same measure finds the global trees green.
TEST_F(BildgeneratorTest, SavanneUndTiefseeHabenKeinenGruenenWald)
{
  ASSERT_EQ(msErgebnis, 0);
  auto blattGruenAnteil = [](const fs::path & p) {
    SRgba bild;
    EXPECT_TRUE(lesePng(p, bild)) << p;
    int deckend = 0, gruen = 0;
    for (int y = 0; y < bild.hoehe; ++y)
      for (int x = 0; x < bild.breite; ++x)
      {
        const std::uint8_t * q = bild.at(x, y);
        if (q[3] < 200)
          continue;
        ++deckend;
        gruen += q[1] > q[0] + 15 && q[1] > q[2] + 15 ? 1 : 0;
      }
    return deckend > 0 ? static_cast<double>(gruen) / deckend : 1.0;
  };
  const fs::path eins = msWurzel / "eins";
  EXPECT_GT(blattGruenAnteil(eins / "global/grafik/gestruepp/baum0.png"), 0.25);
  EXPECT_GT(blattGruenAnteil(eins / "global/grafik/gestruepp/baum5.png"), 0.25);
  int geprueft = 0;
  for (const char * welt : {"safari", "tiefsee"})
    for (const auto & e : fs::directory_iterator(eins / welt / "grafik/gestruepp"))
    {
      if (e.path().filename().string().find("_low") != std::string::npos)
        continue;
      EXPECT_LT(blattGruenAnteil(e.path()), 0.1) << e.path();
      ++geprueft;
    }
  EXPECT_EQ(geprueft, 2 * 17);
}

// The victory window's cup tabs differ in colour, gold the brightest: the chosen one must still stand
// out from every other, whichever cup it is, by its light and by a light frame no other tab has.
TEST_F(BildgeneratorTest, GewaehlterPokalReiterStichtHervor)
{
  ASSERT_EQ(msErgebnis, 0);
  struct SMass
  {
    double licht = 0; // mean luminance of the opaque pixels
    double rand = 0;  // the lightest pixel on the column through the middle, in its outer three rows
  };
  auto miss = [](const fs::path & p) {
    SRgba bild;
    EXPECT_TRUE(lesePng(p, bild)) << p;
    SMass m;
    int deckend = 0;
    auto licht = [](const std::uint8_t * q) { return 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]; };
    for (int y = 0; y < bild.hoehe; ++y)
      for (int x = 0; x < bild.breite; ++x)
        if (const std::uint8_t * q = bild.at(x, y); q[3] >= 200)
        {
          m.licht += licht(q);
          ++deckend;
        }
    m.licht = deckend > 0 ? m.licht / deckend : 0;
    for (int y : {0, 1, 2, bild.hoehe - 3, bild.hoehe - 2, bild.hoehe - 1})
      if (y >= 0 && y < bild.hoehe && bild.at(bild.breite / 2, y)[3] >= 200)
        m.rand = std::max(m.rand, licht(bild.at(bild.breite / 2, y)));
    return m;
  };
  const fs::path ordner = msWurzel / "eins/global/grafik/ingamemenue/siegbedingungen";
  const char * pokale[] = {"gold", "silber", "bronze"};
  for (const char * gewaehlt : pokale)
  {
    const SMass an = miss(ordner / (std::string("knopf_pokal_") + gewaehlt + "_an.png"));
    for (const char * anderer : pokale)
    {
      const SMass aus = miss(ordner / (std::string("knopf_pokal_") + anderer + ".png"));
      EXPECT_GT(an.licht, aus.licht + 20) << gewaehlt << " chosen beside " << anderer;
      EXPECT_GT(an.rand, aus.rand + 40) << gewaehlt << " chosen beside " << anderer << ": no frame of its own";
    }
  }
}

// The overlays that darken or tint whole fields lie on the terrain's own vertices, whose texture
// coordinates map a field onto the whole picture: a picture that is not filled to its corners shows
// as a smaller square on every field, not as the field.
TEST_F(BildgeneratorTest, FeldUeberzuegeSindBisInDieEckenGefuellt)
{
  ASSERT_EQ(msErgebnis, 0);
  for (const char * name : {"global/grafik/cursor/abdunkelung.png", "global/grafik/cursor/abdunkelungferiantinfo.png",
                            "global/grafik/cursor/abdunkelungkonflikt.png", "global/grafik/untergrund/abdunkelungkonflikt.png"})
  {
    SRgba bild;
    ASSERT_TRUE(lesePng(msWurzel / "eins" / name, bild)) << name;
    const int mitte = bild.at(bild.breite / 2, bild.hoehe / 2)[3];
    EXPECT_GT(mitte, 0) << name;
    for (const auto & [x, y] : {std::pair{0, 0}, std::pair{bild.breite - 1, 0}, std::pair{0, bild.hoehe - 1},
                                std::pair{bild.breite - 1, bild.hoehe - 1}})
      EXPECT_EQ(bild.at(x, y)[3], mitte) << name << " at " << x << "," << y;
  }
}

TEST_F(BildgeneratorTest, UnbrauchbareZeilenWerdenGemeldetUndDerRestGemacht)
{
  const fs::path rezept = msWurzel / "kaputt.rezept";
  std::ofstream(rezept) << "# ein Test\n"
                          "gut.png 16 16 boden typ=gras\n"
                          "ohne_groesse.png x 16 boden\n"
                          "../ausserhalb.png 16 16 boden\n"
                          "unbekannt.png 16 16 gibtesnicht\n"
                          "offen.png 16 16 knopf text=\"nicht geschlossen\n"
                          "riesig.png 100000 16 boden\n"
                          "auch_gut.bmp 8 4 knopf\n";
  EXPECT_EQ(erzeuge(msWurzel / "kaputt", {rezept}), 1);
  const std::string ausgabe = leseDatei(msWurzel / "kaputt/ausgabe.txt");
  for (const char * zeile : {"kaputt.rezept:3", "kaputt.rezept:4", "kaputt.rezept:5", "kaputt.rezept:6", "kaputt.rezept:7"})
    EXPECT_NE(ausgabe.find(zeile), std::string::npos) << zeile << "\n" << ausgabe;
  EXPECT_EQ(bildGroesse(msWurzel / "kaputt/gut.png"), std::make_pair(16, 16));
  EXPECT_EQ(bildGroesse(msWurzel / "kaputt/auch_gut.bmp"), std::make_pair(8, 4));
  EXPECT_FALSE(fs::exists(msWurzel / "ausserhalb.png"));
  EXPECT_FALSE(fs::exists(msWurzel / "kaputt/unbekannt.png"));
}
} // namespace

// The deep sea's billboards stand for something a player must tell apart: every road sign carries a
// road on its board (a blank board, the same colour to its frame, says nothing), every lock shows its
// gate posts and no tube does, and each rear tube part shows its own water level.
TEST_F(BildgeneratorTest, TiefseeAufstellerSindNichtLeer)
{
  ASSERT_EQ(msErgebnis, 0);
  SRgba bild;
  ASSERT_TRUE(lesePng(msWurzel / "eins" / "tiefsee/grafik/tx_tiefsee2.png", bild));
  auto hell = [](const std::uint8_t * q) { return (q[0] * 299 + q[1] * 587 + q[2] * 114) / 1000; };
  // The signs: the board is the commonest opaque colour of the cut-out; inside its frame enough pixels
  // must stand out from it to be a picture. It stays small, for one stands on every road field: a row
  // of them along the airport's road must not hide the airport.
  for (const int x0 : {294, 588, 441, 735})
  {
    std::map<std::uint32_t, int> farben;
    for (int y = 580; y < 580 + 123; ++y)
      for (int x = x0; x < x0 + 148; ++x)
        if (const std::uint8_t * q = bild.at(x, y); q[3] > 250)
          ++farben[static_cast<std::uint32_t>(q[0] << 16 | q[1] << 8 | q[2])];
    ASSERT_FALSE(farben.empty()) << x0;
    const std::uint32_t brett =
      std::max_element(farben.begin(), farben.end(), [](auto & a, auto & b) { return a.second < b.second; })->first;
    int links = 1 << 20, rechts = -1, oben = 1 << 20, unten = -1;
    for (int y = 580; y < 580 + 123; ++y)
      for (int x = x0; x < x0 + 148; ++x)
        if (const std::uint8_t * q = bild.at(x, y); q[3] > 250 && static_cast<std::uint32_t>(q[0] << 16 | q[1] << 8 | q[2]) == brett)
          links = std::min(links, x), rechts = std::max(rechts, x), oben = std::min(oben, y), unten = std::max(unten, y);
    const int brettHell = static_cast<int>((brett >> 16) * 299 + (brett >> 8 & 0xFF) * 587 + (brett & 0xFF) * 114) / 1000;
    int schrift = 0;
    for (int y = oben + 4; y <= unten - 4; ++y)
      for (int x = links + 4; x <= rechts - 4; ++x)
        schrift += std::abs(hell(bild.at(x, y)) - brettHell) > 90 ? 1 : 0;
    EXPECT_GT(schrift, 120) << "the road sign at x " << x0 << " is a blank board";
    EXPECT_LE((rechts - links + 1) * (unten - oben + 1), 40 * 40) << "the road sign at x " << x0 << " hides what stands behind it";
  }
  // Gate posts: the yellow of the lock's picture.
  auto torPfosten = [&](int x0, int y0, int hoehe) {
    int n = 0;
    for (int y = y0; y < y0 + hoehe; ++y)
      for (int x = x0; x < x0 + 148; ++x)
        if (const std::uint8_t * q = bild.at(x, y); q[3] > 200 && q[0] > 180 && q[1] > 140 && q[2] < 100)
          ++n;
    return n;
  };
  for (int spalte = 0; spalte < 7; ++spalte)
  {
    EXPECT_GT(torPfosten(spalte * 147, 440, 136), 300) << "lock, column " << spalte;
    EXPECT_EQ(torPfosten(spalte * 147, 200, 116), 0) << "tube LU/RO, column " << spalte;
    EXPECT_EQ(torPfosten(spalte * 147, 320, 116), 0) << "tube LO/RU, column " << spalte;
  }
  // The rear parts of one row differ from level to level.
  for (const int y0 : {200, 320, 440})
    for (int stand = 1; stand < 6; ++stand)
    {
      long unterschied = 0;
      for (int y = y0; y < y0 + 116; ++y)
        for (int x = 0; x < 148; ++x)
          for (int k = 0; k < 4; ++k)
            unterschied += std::abs(bild.at(147 * stand + x, y)[k] - bild.at(147 * (stand + 1) + x, y)[k]);
      EXPECT_GT(unterschied, 1000) << "row " << y0 << ": levels " << stand - 1 << " and " << stand << " look the same";
    }
}
