// Commands that name buildings and players, arriving as a peer's list of command texts, end
// conflicts between information offices on a generated beach map; the conflict block of a save
// game is then read back after one office has gone.

#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/CZufallsMap.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

namespace
{
// A player closes one of its own information offices: the conflicts of the office end with it.
class CTestBefehlInformationSchliessen : public ASimulationsBefehl
{
public:
  CTestBefehlInformationSchliessen() = default;
  explicit CTestBefehlInformationSchliessen(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CTestBefehlInformationSchliessen(const ISpieler & spieler, const IGebaeude & information)
    : mpSpieler(&spieler), mpInformation(&information)
  {
  }

  void fuehreAus() override
  {
    if (mpSpieler == nullptr || mpInformation == nullptr || mpInformation->getBesitzer() != mpSpieler)
      return;
    CKonflikt::beendeEventuellKonflikt(*mpInformation);
    const_cast<ISpieler *>(mpSpieler)->entferneFeriantenInformation(const_cast<IGebaeude &>(*mpInformation));
  }
  void serialisiereNach(std::ostream & aus) const override { aus << mpSpieler << ' ' << mpInformation; }
  void serialisiereVon(std::istream & ein) override
  {
    leseSpielerVerweis(ein, mpSpieler, EVerweisOhneZiel::Ablehnen);
    leseGebaeudeVerweis(ein, mpInformation, EVerweisOhneZiel::Ablehnen);
  }
  ISimulationsBefehl * newObjekt() override { return new CTestBefehlInformationSchliessen(); }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  const ISpieler * mpSpieler = nullptr;
  const IGebaeude * mpInformation = nullptr;

  static const CKlassenName mKlassenName;
  static const CTestBefehlInformationSchliessen mRegistriereDies;
};
const CKlassenName CTestBefehlInformationSchliessen::mKlassenName("CTestBefehlInformationSchliessen");
const CTestBefehlInformationSchliessen
  CTestBefehlInformationSchliessen::mRegistriereDies(CTestBefehlInformationSchliessen::mKlassenName);

class BefehlsStromAufDerZufallsMapTest : public ABauFlaechenTest
{
protected:
  BefehlsStromAufDerZufallsMapTest() { mSimulation.mpMap = &mMap; }
  ~BefehlsStromAufDerZufallsMapTest() override { setzeZufallSimuAufAnfang(); }

  IGebaeude & platziere(CTestSpieler & spieler, const CKoordinate & feld)
  {
    IGebaeude & ti = spieler.stelleInformationAuf(feld);
    CKonflikt::erstelleEventuellKonflikt(ti);
    return ti;
  }

  static std::size_t konflikteMit(const IGebaeude & ti)
  {
    std::size_t anzahl = 0;
    for (const auto & konflikt : CKonflikt::getListe())
      if (konflikt->getAngreiferTI() == &ti || konflikt->getVerteidigerTI() == &ti)
        ++anzahl;
    return anzahl;
  }

  CZufallsMap mMap{CIntvector2D(61, 61)};
  CTestSimulation mSimulation;
  CTestSpieler mA, mB, mC;
};
} // namespace

TEST_F(BefehlsStromAufDerZufallsMapTest, ListeEinesMitspielersBeendetKonflikteUndLaesstKaputtesAus)
{
  IGebaeude & a = platziere(mA, CKoordinate(20, 30));
  IGebaeude & b = platziere(mB, CKoordinate(50, 30));
  IGebaeude & c = platziere(mC, CKoordinate(36, 56));
  ASSERT_EQ(CKonflikt::getListe().size(), 3u) << "b with a, c with a and with b";
  // The conflict fields were found by a walk over the whole generated map.
  std::size_t konfliktFelder = 0;
  CMapIterator it(&mMap);
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    konfliktFelder += CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate()) ? 1 : 0;
  EXPECT_GT(konfliktFelder, 0u);

  // The peer's list: B closes its office; a command names an office that is not there; one lacks
  // its office; one entry lost its opening mark; then A closes an office of B's (refused by its
  // own check, not by the text); C closes its office.
  const std::string anfang = " ().serialisiereVon(istrstream(\" ";
  const std::string ende = " \")) ";
  std::ostringstream spielerB;
  spielerB << static_cast<const ISpieler *>(&mB);
  std::stringstream leitung;
  leitung << CBefehlAlsText(CTestBefehlInformationSchliessen(mB, b).getAlsString())
          << CBefehlAlsText("CTestBefehlInformationSchliessen" + anfang + spielerB.str() + " #9999" + ende)
          << CBefehlAlsText("CTestBefehlInformationSchliessen" + anfang + spielerB.str() + ende) << ' '
          << CTestBefehlInformationSchliessen(mC, c).getAlsString() << '>'
          << CBefehlAlsText(CTestBefehlInformationSchliessen(mA, b).getAlsString())
          << CBefehlAlsText(CTestBefehlInformationSchliessen(mC, c).getAlsString());

  CLogMitschnitt log;
  int ausgefuehrt = 0;
  CBefehlAlsText eintrag;
  while (leitung >> eintrag)
    if (std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(eintrag.getText())); befehl)
    {
      befehl->fuehreAus();
      ++ausgefuehrt;
    }
  EXPECT_EQ(ausgefuehrt, 3);
  EXPECT_EQ(konflikteMit(b), 0u);
  EXPECT_EQ(konflikteMit(c), 0u);
  EXPECT_TRUE(CKonflikt::getListe().empty());
  EXPECT_TRUE(mB.getFeriantenInformationenListe().empty());
  EXPECT_EQ(mA.getFeriantenInformationenListe().size(), 1u);
  // The missing office: the reference reader's line and the refusal; the short one; the broken
  // entry, and the empty text it leaves, which rebuilds nothing.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 5u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Gebaeude #9999 gibt es nicht; der Verweis wird abgelehnt"));

  // A saved conflict whose defender has gone since is left out when the block is read back; the
  // reference itself stays empty instead of failing the rest of the save.
  IGebaeude & d = platziere(mB, CKoordinate(48, 30));
  IGebaeude & e = platziere(mC, CKoordinate(30, 40));
  ASSERT_EQ(CKonflikt::getListe().size(), 3u) << "d with a; e with a and with d";
  std::ostringstream block;
  CKonflikt::speicherAlleKonflikte(block);
  CKonflikt::loescheAlleKonflikte();
  const std::string idD = d.getGebaeudeID().getText();
  mB.entferneFeriantenInformation(d);
  mB.mGebaeude.clear();

  CLogMitschnitt ladeLog;
  std::istringstream ein(block.str() + "weiter");
  CKonflikt::ladeAlleKonflikte(ein);
  ASSERT_EQ(CKonflikt::getListe().size(), 1u);
  EXPECT_EQ(CKonflikt::getListe().front()->getAngreiferTI(), &e);
  EXPECT_EQ(CKonflikt::getListe().front()->getVerteidigerTI(), &a);
  EXPECT_TRUE(ladeLog.enthaelt(CLog::EStufe::Fehler, "Gebaeude " + idD + " gibt es nicht; der Verweis bleibt leer"));
  std::string rest;
  EXPECT_TRUE(ein >> rest);
  EXPECT_EQ(rest, "weiter");
}
