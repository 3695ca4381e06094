/*
 * Checks the shipped animation definitions against the picture recipe. The fixture moves into the
 * source tree's data directory, ladeDefinitionen follows the definition list and reads each file
 * it names, and the test looks up the picture of each frame in the recipe text. The working
 * directory belongs to the whole process, so the destructor puts the earlier one back.
 */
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
// Reads the shipped animation definitions the way the animation factory does: the definition list
// and each definition, with the engine's own reader.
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
    // One character is read ahead to tell the closing brace from the next file name; unget puts it
    // back as the first letter of that name. The loop also ends when the stream runs out, and the
    // check after it tells the two endings apart.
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
      // A second definition of the same name would replace the first, so the expected count also
      // notices duplicates.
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
  // Begins before the definitions are loaded, so that messages from reading them count too.
  CLogMitschnitt log;
  const auto listen = ladeDefinitionen();
  EXPECT_EQ(listen.size(), 13u);
  const std::string bilder = rezept();
  for (const auto & [name, liste] : listen)
  {
    ASSERT_GT(liste->getAnzahlFrames(), 0) << name;
    // The added space makes the file name end there: "a.png" is not found in "a.png2 ".
    for (int i = 0; i < liste->getAnzahlFrames(); ++i)
      EXPECT_NE(bilder.find(liste->getFrameNachIndex(i).getGrafikDateiName() + " "), std::string::npos)
        << liste->getFrameNachIndex(i).getGrafikDateiName();
  }
  EXPECT_EQ(log.anzahl(), 0u);
}
