#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CAnimationsFrameListe.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/CTestGrafik.h"
#include "graphics/IGrafikObjekt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Reads the shipped animation data the way the animation factory does: the definition list, each
// definition, and the type cache around the engine's own readers.
class AnimationsDatenTest : public ::testing::Test
{
protected:
  AnimationsDatenTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  ~AnimationsDatenTest() override
  {
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  std::map<std::string, std::unique_ptr<CAnimationsFrameListe>> ladeDefinitionen()
  {
    std::map<std::string, std::unique_ptr<CAnimationsFrameListe>> listen;
    CDatei liste(CDateiName("%AnimationsFabrikDatei%"));
    std::string ueberschrift;
    char zeichen = 0;
    liste >> ueberschrift >> zeichen;
    while (liste >> zeichen && zeichen != '}')
    {
      liste.unget();
      CDateiName datei;
      liste >> datei;
      CDatei definition(datei);
      auto frames = std::make_unique<CAnimationsFrameListe>();
      definition >> *frames;
      EXPECT_TRUE(definition) << datei.getName();
      const std::string name = frames->getName();
      listen[name] = std::move(frames);
    }
    EXPECT_EQ(zeichen, '}');
    return listen;
  }

  std::filesystem::path mVorher;
};

std::string rezept()
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "tools" / "daten" / "bilder.rezept");
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}
} // namespace

TEST_F(AnimationsDatenTest, DefinitionenLesenSichUndIhreBilderStehenImRezept)
{
  CLogMitschnitt log;
  const auto listen = ladeDefinitionen();
  EXPECT_EQ(listen.size(), 2u);
  const std::string bilder = rezept();
  for (const auto & [name, liste] : listen)
  {
    ASSERT_GT(liste->getAnzahlFrames(), 0) << name;
    for (int i = 0; i < liste->getAnzahlFrames(); ++i)
      EXPECT_NE(bilder.find(liste->getFrameNachIndex(i).getGrafikDateiName() + " "), std::string::npos)
        << liste->getFrameNachIndex(i).getGrafikDateiName();
  }
  EXPECT_EQ(log.anzahl(), 0u);
}

TEST_F(AnimationsDatenTest, TypenCacheStimmtMitDenDefinitionenUeberein)
{
  CLogMitschnitt log;
  auto listen = ladeDefinitionen();
  CTestGrafik grafik(800, 600, 32);

  CDatei cache(CDateiName("%AnimationsTypenCache%"));
  std::string ueberschrift;
  cache >> ueberschrift;
  CAnimationsTyp::CGrafikObjektVector gemeinsam(&grafik);
  cache >> gemeinsam;
  char zeichen = 0;
  cache >> zeichen;
  std::vector<CAnimationsTyp> typen;
  while (cache >> zeichen && zeichen != '}')
  {
    cache.unget();
    CAnimationsTyp typ;
    ASSERT_TRUE(typ.lade(cache, gemeinsam));
    typen.push_back(typ);
  }
  ASSERT_TRUE(cache);
  EXPECT_EQ(ueberschrift, "AnimationsTypenListe");
  ASSERT_EQ(typen.size(), 8u);

  // Each type is a definition on a rail: its steps are the frames nearest to the rail's heading,
  // the movement's pictures in turn.
  const std::map<std::string, int> richtungen = {{"NO", 60}, {"SO", 120}, {"SW", 240}, {"NW", 300}};
  const std::map<std::string, std::string> bewegungen = {{"Fussweg", "laufen"}, {"Strasse", "fahren"}};
  for (const CAnimationsTyp & typ : typen)
  {
    const std::string & name = typ.getName();
    const std::size_t erster = name.find('_');
    const std::size_t zweiter = name.rfind('_');
    ASSERT_NE(erster, zweiter) << name;
    CAnimationsFrameListe & liste = *listen.at(name.substr(0, erster));
    const std::string & bewegung = bewegungen.at(name.substr(erster + 1, zweiter - erster - 1));
    const int richtung = richtungen.at(name.substr(zweiter + 1));
    const int zyklus = liste.getMaximaleSequenzNummer(bewegung);
    ASSERT_EQ(typ.getAnzahlAnimationen(), 8) << name;
    for (int i = 0; i < typ.getAnzahlAnimationen(); ++i)
    {
      const CAnimationsFrame * frame = liste.getFrame(CGrad(richtung), bewegung, i % zyklus);
      ASSERT_NE(frame, nullptr) << name;
      EXPECT_EQ(typ.getGrafikObjekt(i)->getAusschnitt(), frame->getAuschnitt()) << name << " Schritt " << i;
      EXPECT_EQ(typ.getGrafikObjekt(i)->getGrafikDateiName().getName(), frame->getGrafikDateiName()) << name;
      EXPECT_EQ(typ.getFrequenz(), frame->getFrequenz()) << name;
      EXPECT_EQ(typ.getReferenzPunkt(), frame->getReferenzPunkt()) << name;
    }
  }
  EXPECT_EQ(log.anzahl(), 0u);
}
