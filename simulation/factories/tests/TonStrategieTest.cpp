#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GleichGelesen.h"
#include "graphics/IAnimationTonAbspielStrategie.h"
#include "simulation/factories/CAnimationTonAbspielStrategieImmer.h"
#include "simulation/factories/CAnimationTonAbspielStrategieRegelmaessig.h"
#include "simulation/factories/CAnimationTonAbspielStrategieZufall.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/tests/AnimationsTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using animationstest::CEffektRekorder;

namespace
{
std::unique_ptr<CAnimationTonStrategieManager> tonManager(const std::string & text)
{
  std::istringstream ein(text);
  return std::make_unique<CAnimationTonStrategieManager>(ein);
}

// The calls (counted from 1) among the first n at which a clone of the strategy played.
std::vector<int> spielt(const IAnimationTonAbspielStrategie & vorlage, int n)
{
  CEffektRekorder rekorder;
  std::unique_ptr<IAnimationTonAbspielStrategie> kopie(vorlage.clone());
  std::vector<int> aufrufe;
  for (int i = 1; i <= n; ++i)
  {
    const std::size_t vorher = rekorder.gespielt.size();
    kopie->SpieleEffektAb();
    if (rekorder.gespielt.size() > vorher)
      aufrufe.push_back(i);
  }
  return aufrufe;
}
} // namespace

TEST(TonStrategieTest, ArtenSpielenWieKonfiguriert)
{
  CLogMitschnitt log;
  auto manager = tonManager("{ ATS_Regelmaessig 3 ATS_Immer 99 ATS_Wahrscheinlichkeit 10 ATS_Wahrscheinlichkeit 100 }");
  IAnimationTonAbspielStrategie * regelmaessig = manager->getStrategie("ATS_Regelmaessig");
  IAnimationTonAbspielStrategie * immer = manager->getStrategie("ATS_Immer");
  IAnimationTonAbspielStrategie * zufall = manager->getStrategie("ATS_Wahrscheinlichkeit");
  EXPECT_EQ(spielt(*regelmaessig, 9), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(spielt(*immer, 3), (std::vector<int>{1, 2, 3}));
  // The later line of a kind replaces the earlier one: 100 % always plays.
  EXPECT_EQ(spielt(*zufall, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(regelmaessig->getBeiWelchemSchrittAusloesen(), 6);
  EXPECT_EQ(immer->getBeiWelchemSchrittAusloesen(), 1);
  EXPECT_EQ(zufall->getBeiWelchemSchrittAusloesen(), 3);

  CEffektRekorder rekorder;
  std::unique_ptr<IAnimationTonAbspielStrategie>(immer->clone())->SpieleEffektAb();
  std::unique_ptr<IAnimationTonAbspielStrategie>(zufall->clone())->SpieleEffektAb();
  EXPECT_EQ(rekorder.gespielt, (std::vector<std::string>{"KnopfLoslassen", "KnopfDruecken"}));
  EXPECT_EQ(log.anzahl(), 0u);
}

TEST(TonStrategieTest, IntervalleUndWahrscheinlichkeitenAnDenGrenzen)
{
  EXPECT_TRUE(spielt(CAnimationTonAbspielStrategieRegelmaessig("x", 0), 20).empty());
  EXPECT_EQ(spielt(CAnimationTonAbspielStrategieRegelmaessig("x", -2), 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(spielt(CAnimationTonAbspielStrategieRegelmaessig("x", 1), 3), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(spielt(CAnimationTonAbspielStrategieZufall("x", -1), 200).empty());
  // 0 % still plays on a draw of 0: about one call in 101.
  std::srand(7);
  const std::size_t selten = spielt(CAnimationTonAbspielStrategieZufall("x", 0), 5000).size();
  EXPECT_GT(selten, 0u);
  EXPECT_LT(selten, 200u);

  // A clone carries the count of its model.
  CEffektRekorder rekorder;
  CAnimationTonAbspielStrategieRegelmaessig vorlage("x", 3);
  vorlage.SpieleEffektAb();
  vorlage.SpieleEffektAb();
  EXPECT_EQ(spielt(vorlage, 3), (std::vector<int>{1}));
}

TEST(TonStrategieTest, UnbekannteNamenUndAbgebrocheneListen)
{
  CLogMitschnitt log;
  auto manager = tonManager("{ ATS_Regelmaessig 3 TueNichts 5 ATS_Laut 2 }");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ATS_Laut"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "TueNichts"));
  EXPECT_FALSE(manager->hatStrategie("ATS_Laut"));
  // "TueNichts" is the do-nothing strategy, whatever the file says; an unknown name gets it too.
  IAnimationTonAbspielStrategie * tueNichts = manager->getStrategie("TueNichts");
  ASSERT_NE(tueNichts, nullptr);
  EXPECT_TRUE(spielt(*tueNichts, 5).empty());
  EXPECT_EQ(tueNichts->getBeiWelchemSchrittAusloesen(), 0);
  EXPECT_EQ(manager->getStrategie("ATS_Immer"), tueNichts);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ATS_Immer"));

  // A list that breaks off keeps what was read and says so.
  for (const char * text : {"{ ATS_Immer 1 ATS_Regelmaessig", "{ ATS_Immer 1 ATS_Regelmaessig x }", "{ ATS_Immer 1"})
  {
    CLogMitschnitt abbruch;
    auto teil = tonManager(text);
    EXPECT_TRUE(teil->hatStrategie("ATS_Immer")) << text;
    EXPECT_FALSE(teil->hatStrategie("ATS_Regelmaessig")) << text;
    EXPECT_TRUE(abbruch.enthaelt(CLog::EStufe::Fehler, "bricht")) << text;
  }
}

// The shipped list damaged line by line as an edit does it: every damage sets up the same kinds with
// the same values or is named with its line.
TEST(TonStrategieTest, SchaedenDerMitgeliefertenListeWerdenMitZeileGenannt)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/vorgaben/animationtonstrategien.cfg");
  ASSERT_FALSE(ausgeliefert.empty());
  pruefeDatenDateiSchaeden(ausgeliefert, "(Text)", [](const std::string & text) {
    auto manager = tonManager(text);
    std::ostringstream aus;
    for (const char * art : {"ATS_Immer", "ATS_Regelmaessig", "ATS_Wahrscheinlichkeit"})
      aus << art << ' '
          << (manager->hatStrategie(art) ? std::to_string(manager->getStrategie(art)->getBeiWelchemSchrittAusloesen()) : "-")
          << '\n';
    return aus.str();
  });
}

// The reader takes the opening brace without looking at it, and the values are not limited: a chance
// past 100 always plays, a negative one never; a negative interval plays at every call.
TEST(TonStrategieTest, GelesenWieGeschriebenOhneGrenzen)
{
  const auto lies = [](const std::string & text) {
    std::srand(3);
    auto manager = tonManager(text);
    std::ostringstream aus;
    for (const char * art : {"ATS_Immer", "ATS_Regelmaessig", "ATS_Wahrscheinlichkeit"})
      aus << art << ' ' << (manager->hatStrategie(art) ? spielt(*manager->getStrategie(art), 12).size() : 99) << '\n';
    return aus.str();
  };
  const std::string liste = "\n  ATS_Immer 0\n  ATS_Regelmaessig -4\n  ATS_Wahrscheinlichkeit 250\n}\n";
  pruefeGleichGelesen({{"die oeffnende Klammer", "{" + liste, "(" + liste, 1},
                       {"die oeffnende Klammer in der Zeile", "\n\n{" + liste, "\n\n<" + liste, 3}},
                      lies);
  EXPECT_EQ(lies("{" + liste), "ATS_Immer 12\nATS_Regelmaessig 12\nATS_Wahrscheinlichkeit 12\n");
  EXPECT_EQ(lies("{ ATS_Immer 0 ATS_Regelmaessig 0 ATS_Wahrscheinlichkeit -1 }"),
            "ATS_Immer 12\nATS_Regelmaessig 0\nATS_Wahrscheinlichkeit 0\n");
  // Nothing after the closing brace is read; what stands there is named and changes nothing.
  CLogMitschnitt log;
  EXPECT_EQ(lies("{" + liste + "}\nATS_Immer 5\n"), lies("{" + liste));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 6"));
}
