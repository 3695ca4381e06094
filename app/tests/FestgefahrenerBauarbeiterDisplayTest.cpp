// A builder whose only way to his site goes after the order says why, at the site and in the log, by
// name and in the words the refusal at the pointer gives an order that meets the same: in the deep
// sea the tube to the site that floods once its end lock goes and the lock beside the site is
// sabotaged (the water comes in at both, right beside the site),
// on the beach the footpath whose middle is taken away. The game runs in a window on the shipped maps;
// over paths laid out from the roads around the office in every direction that has open fields, each
// word names its own cause and not the other.

#include "app/tests/SpielFensterTestHilfen.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/tests/WegeTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct SFestgefahrenFall
{
  const char * name;
  const char * szenario;
  bool tiefsee;
};

class FestgefahrenerBauarbeiterDisplayTest : public CSpielFensterDisplayTestBasis,
                                             public ::testing::WithParamInterface<SFestgefahrenFall>
{
protected:
  FestgefahrenerBauarbeiterDisplayTest() : CSpielFensterDisplayTestBasis("FestgefahrenerBauarbeiter", GetParam().szenario)
  {
    if (GetParam().tiefsee)
      mWelt = CTiefseeWelt::mTiefseeWeltName.c_str();
  }

  CMap & map() { return *CSLSimulation::getSimulation().getMap(); }
  static bool nass(const CKoordinate & k) { return saIstGeflutet(k); }
  bool nurAmWeg(const CBauFlaeche & flaeche, const std::vector<CKoordinate> & weg)
  {
    return saLiegtNurAmWeg(map(), flaeche, weg);
  }
  // The newest notice about the builder that says he finds no way; empty when none shows.
  std::wstring wortUeber(const CBauarbeiter & bauarbeiter)
  {
    const std::wstring name = CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(bauarbeiter));
    const std::wstring kein = CUText("BaZKeinWegZurBaustelle").getText();
    const auto & texte = spielAnsicht().getAufsteigendeTexte();
    for (auto text = texte.rbegin(); text != texte.rend(); ++text)
      if ((*text)->getText().rfind(name + L": ", 0) == 0 && (*text)->getText().find(kein) != std::wstring::npos)
        return (*text)->getText();
    return {};
  }
  // The cause of a refusal, as it follows the builder's name and ": ".
  static std::wstring ursache(const char * grund)
  {
    const std::wstring text = CUText(grund).getText();
    const std::size_t stelle = text.find(L": ");
    return stelle == std::wstring::npos ? text : text.substr(stelle + 2);
  }
};
} // namespace

TEST_P(FestgefahrenerBauarbeiterDisplayTest, WortNenntDieUrsache)
{
  const bool tiefsee = GetParam().tiefsee;
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  lokal.getKonto().setStartGeld(10000000);
  std::vector<std::string> log;
  CLog::setEmpfaenger([&log](CLog::EStufe, const std::string & zeile) { log.push_back(zeile); });
  struct SLogZurueck
  {
    ~SLogZurueck() { CLog::setEmpfaenger({}); }
  } logZurueck;
  // A building of each setting's own.
  const CGebaeudeTyp & typ =
    CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp(tiefsee ? "Kuppelhotel" : "Fischrestaurant");
  const char * grund = tiefsee ? CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet
                               : CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar;
  const char * anderer = tiefsee ? CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar
                                 : CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet;
  // Footpaths (in the deep sea tubes) out from the roads around the office, over open fields.
  auto * erster = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(erster, nullptr);
  ASSERT_TRUE(erster->hatAufenthaltsort());
  const CKoordinate buero = erster->getFeldKoordinateRelativZurMapKorregiert();
  std::vector<std::vector<CKoordinate>> wege;
  const std::array<CKoordinate, 4> richtungen{CKoordinate(1, 1), CKoordinate(-1, 1), CKoordinate(1, -1), CKoordinate(-1, -1)};
  for (int dy = -10; dy <= 10; ++dy)
    for (int dx = -10; dx <= 10; ++dx)
      for (const CKoordinate & richtung : richtungen)
      {
        const CKoordinate r = buero + CKoordinate(dx, dy);
        if (!map().istFeldKoordinateTeilDerMap(r) || !map().getFeld(r)->istVonStrassenArt(KStrassen::mcSA_Fussweg))
          continue;
        std::vector<CKoordinate> weg;
        for (int i = 0; i <= 7; ++i)
          weg.push_back(r + richtung * i);
        const bool frei = std::all_of(weg.begin() + 1, weg.end(), [&](const CKoordinate & k) {
          return map().istFeldKoordinateTeilDerMap(k) && !map().getFeld(k)->hatStrasse() && map().getFeld(k)->hatKeinGebaeude();
        });
        // Apart from the paths taken before: each site has its own.
        const bool abseits = std::all_of(wege.begin(), wege.end(), [&](const std::vector<CKoordinate> & w) {
          return std::abs(w.back().getSpalte() - weg.back().getSpalte()) + std::abs(w.back().getZeile() - weg.back().getZeile()) > 12;
        });
        if (frei && abseits && wege.size() < 3 &&
            CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(r), weg.back(), static_cast<unsigned char>(KStrassen::mcSA_Fussweg), erster)
              .istAusfuehrbar())
          wege.push_back(weg);
      }
  ASSERT_FALSE(wege.empty()) << "no open fields beside the office's roads";
  int faelle = 0;
  for (const std::vector<CKoordinate> & weg : wege)
  {
    auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
    ASSERT_NE(bauarbeiter, nullptr);
    CSimulationsBefehlBauarbeiterBautWeg bau(CIntvector2D(weg.front()), weg.back(),
                                             static_cast<unsigned char>(KStrassen::mcSA_Fussweg), bauarbeiter);
    if (!bau.istAusfuehrbar())
      continue;
    bau.fuehreAus();
    if (!std::all_of(weg.begin() + 1, weg.end(),
                     [&](const CKoordinate & k) { return map().getFeld(k)->istVonStrassenArt(KStrassen::mcSA_Fussweg); }))
      continue;
    SCOPED_TRACE("Weg bis " + weg.back().alsString());
    if (tiefsee)
    {
      CSimulationsBefehlSchleuseBauen(weg.back()).fuehreAus();
      for (int schritt = 0; schritt < 3000 && std::any_of(weg.begin() + 1, weg.end(), nass); ++schritt)
        CSLSimulation::getSimulation().schritt();
      if (std::any_of(weg.begin() + 1, weg.end(), nass))
        continue; // the office's own tubes are open: this one does not drain
    }
    // A site whose only way is the far part of the path, which he can reach now.
    const std::vector<CKoordinate> fern(weg.begin() + 3, weg.end() - 1);
    std::optional<CKoordinate> platz;
    for (auto feld = fern.rbegin(); feld != fern.rend() && !platz; ++feld)
      for (int dy = -4; dy <= 4 && !platz; ++dy)
        for (int dx = -4; dx <= 4 && !platz; ++dx)
        {
          const CKoordinate p = *feld + CKoordinate(dx, dy);
          if (p.istGueltig() && nurAmWeg(CBauFlaeche(&map(), p, typ), fern) &&
              CSimulationsBefehlBauarbeiterBautHaus(*bauarbeiter, p, typ).istAusfuehrbar())
            platz = p;
        }
    if (!platz)
      continue;
    SCOPED_TRACE("Baustelle bei " + platz->alsString());
    CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, *platz, typ);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    befehl.fuehreAus();
    ASSERT_TRUE(bauarbeiter->hatBaustelle());
    // The way goes: in the deep sea the end lock with the tube's last field, and the lock the order
    // set beside the site is sabotaged, so that the water comes in beside it; on the beach the path's
    // middle.
    CBauFlaeche weg1(&map(), tiefsee ? weg.back() : weg[2], 1, 1);
    CSimulationsBefehlFlaecheAbreissen(weg1).fuehreAus();
    if (tiefsee)
      for (const CKoordinate & k : fern)
        if (ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(k))
          ASchleusenVerwaltungKlient::getSchleusenVerwaltung().getSchleuse(k)->setSabotiert(true);
    log.clear();
    for (int schritt = 0; schritt < 20000 && bauarbeiter->hatBaustelle() && !bauarbeiter->istAmGebaeudeBauen() &&
                          !bauarbeiter->findetKeinenWegZurBaustelle();
         ++schritt)
      CSLSimulation::getSimulation().schritt();
    ASSERT_TRUE(bauarbeiter->findetKeinenWegZurBaustelle()) << bauarbeiter->getZustandsBeschreibung();
    ++faelle;
    const std::wstring wort = wortUeber(*bauarbeiter);
    const std::string lesbar = CHelfer::wstring2string(wort);
    EXPECT_NE(wort.find(ursache(grund)), std::wstring::npos) << lesbar;
    EXPECT_EQ(wort.find(ursache(anderer)), std::wstring::npos) << lesbar;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string & zeile) {
      return zeile.find("findet keinen Weg zur Baustelle") != std::string::npos &&
             zeile.find(CHelfer::wstring2string(ursache(grund))) != std::string::npos;
    })) << "the log names the cause";
    // An order for a place beside the same part meets the same cause at the pointer.
    auto * zweiter = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
    ASSERT_NE(zweiter, nullptr);
    bool verglichen = false;
    for (const CKoordinate & feld : fern)
      for (int dy = -4; dy <= 4 && !verglichen; ++dy)
        for (int dx = -4; dx <= 4 && !verglichen; ++dx)
        {
          const CKoordinate p = feld + CKoordinate(dx, dy);
          if (!p.istGueltig() || !nurAmWeg(CBauFlaeche(&map(), p, typ), fern))
            continue;
          CSimulationsBefehlBauarbeiterBautHaus neu(*zweiter, p, typ);
          ASimulationsBefehl::SAblehnung warum;
          if (ASimulationsBefehl::pruefe([&] { return neu.istAusfuehrbar(); }, warum) || warum.grund.empty())
            continue;
          const std::wstring amZeiger = CSpielAnsicht::nenneAngestellten(CUText(warum.grund).getText(), zweiter);
          if (warum.grund.find("nicht erreichen") == std::string::npos)
            continue;
          verglichen = true;
          EXPECT_EQ(warum.grund, grund) << CHelfer::wstring2string(amZeiger);
          EXPECT_NE(wort.find(amZeiger.substr(amZeiger.find(L": ") + 2)), std::wstring::npos)
            << lesbar << " / " << CHelfer::wstring2string(amZeiger);
        }
    EXPECT_TRUE(verglichen) << "no place beside the part to compare with";
    if (HasFatalFailure())
      return;
  }
  EXPECT_GE(faelle, 1);
}

INSTANTIATE_TEST_SUITE_P(Karten, FestgefahrenerBauarbeiterDisplayTest,
                         ::testing::Values(SFestgefahrenFall{"Strand", "%Szenarien%freiesspiel_strand.dat", false},
                                           SFestgefahrenFall{"Tiefsee", "%Szenarien%freiesspiel_tiefsee.dat", true}),
                         [](const ::testing::TestParamInfo<SFestgefahrenFall> & info) { return std::string(info.param.name); });
