// The host lobby's seats, ready reports, joiners, departures, kick confirmation, records and start;
// the client lobby's ready switch, leave, exclusion and the records it takes over. The session is the
// recording session object; players join and leave as its message handler reports them.

#include "foundation/CUText.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CSicherheitsAbfrageSpielerAusMPSchmeissen.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlSpielerAusschliessen.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <sstream>

namespace
{
constexpr DPNID mcSitzHost = 0x100;
constexpr DPNID mcSitzKarl = 0x207;
constexpr DPNID mcSitzLena = 0x308;
constexpr DPNID mcSitzOtto = 0x409;

constexpr std::uint32_t mcSitzNeutral = CMultiPlayerSzenarioAnzeiger::mcFarbeNeutral;
constexpr std::uint32_t mcSitzRot = CMultiPlayerSzenarioAnzeiger::mcFarbeNichtBereit;
constexpr std::uint32_t mcSitzBereit = CMultiPlayerSzenarioAnzeiger::mcFarbeBereit;

// Fires the events a release of the button (after its press) fires.
void sitzLoslassen(CKnopf & knopf)
{
  knopf.getEreignisAenderungSchaltZustand().feuern(true);
  knopf.getEreignisAenderungSchaltZustand().feuern(false);
}
void sitzWaehle(CSpinButton & spin, int wert)
{
  spin.setWert(wert);
  spin.getEreignisAenderungWert().feuern(wert);
}
std::string sitzText(CSpinButton & spin) { return CHelfer::wstring2string(spin.getAuswahlTextAnzeige()->getText()); }
std::string sitzBeschriftung(CSpinButton & spin) { return CHelfer::wstring2string(spin.getBeschriftungsText()); }
std::uint32_t sitzFarbe(CSpinButton & spin) { return spin.getBeschriftungsAnzeige()->getTextFarbe(); }

class CHostLobbyTest : public CLobbyTestBasis
{
protected:
  CHostLobbyTest()
  {
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Hanna");
    dp->mPeers[mcSitzHost] = {L"Hanna", DPNPLAYER_HOST | DPNPLAYER_LOCAL};
    dp->mPeers[mcSitzKarl] = {L"Karl", 0};
    dp->mPeers[mcSitzLena] = {L"Lena", 0};
    dp->mPeers[mcSitzOtto] = {L"Otto", 0};
    CSimulationsBefehlStartScreenSynchronisation::anmeldenAnSychnronisation(&mRecordVerbindung);
  }
  ~CHostLobbyTest() override
  {
    mLobby.reset();
    CSimulationsBefehlStartScreenSynchronisation::abmeldenVonSychnronisation(&mRecordVerbindung);
  }

  // The lobby on the free game's beach map, or on a map for that many players; the host's own
  // player is reported as the session does when it is hosted.
  CMultiPlayerSzenarioAnzeiger & oeffne(int spieler = 4, bool gehostet = true)
  {
    if (spieler == 4)
      mSzenario = szenario("freiesspiel_strand.map");
    else
    {
      karte("lobby.map", "StrandWelt " + std::to_string(spieler) + "\n");
      mSzenario = szenario("lobby.map");
    }
    mLobby = std::make_unique<CMultiPlayerSzenarioAnzeiger>(CViewRechteck(CRechteck(0, 0, 800, 600)), mSzenario.get(), "Gold");
    if (gehostet)
      spielerKommt(mcSitzHost);
    return *mLobby;
  }
  TSpinButton<CText> & sitz(int i) { return *mLobby->getSpinSpieler(i); }
  static ISpieler * spielerVon(DPNID dpnid) { return ABefehlsVermittlerNetzwerk::getSpielerZuDPNID(dpnid); }
  static std::string bereitText(DPNID dpnid, bool bereit)
  {
    return "CSimulationsBefehlBereitMeldung ().serialisiereVon(istrstream(\" " + std::string(bereit ? "J " : "N ") +
           spielerVon(dpnid)->getObjektID().getText() + "  \")) ";
  }

  std::unique_ptr<CSzenarioBeschreibung> mSzenario;
  std::unique_ptr<CMultiPlayerSzenarioAnzeiger> mLobby;
  int mRecords = 0;
  CMultiPlayerSynchronisationsDatenTyp mRecord;
  CNetzTestVerbindung<CMultiPlayerSynchronisationsDatenTyp> mRecordVerbindung{
    [this](CMultiPlayerSynchronisationsDatenTyp d) {
      ++mRecords;
      mRecord = d;
    }};
};
} // namespace

// Seat 1 is the host's, the others start free and not ready; the host's choices make a seat ready
// or not, and the start button follows; every change sends one record. A two-player map has two rows.
TEST_F(CHostLobbyTest, SitzeUndBereitschaft)
{
  CMultiPlayerSzenarioAnzeiger & lobby = oeffne();
  EXPECT_EQ(lobby.getStatus(), "Hanna Joined");
  EXPECT_EQ(lobby.getBeschreibung()->getText(), L"");
  EXPECT_EQ(sitzBeschriftung(sitz(0)), "Hanna");
  EXPECT_EQ(sitzText(sitz(0)), "H");
  for (int i = 1; i < 4; ++i)
  {
    EXPECT_EQ(sitz(i).getAktuellenWert().getText(), "Frei") << i;
    EXPECT_EQ(sitzBeschriftung(sitz(i)), CHelfer::wstring2string(CUText("Spieler" + std::to_string(i + 1)).getText()));
    EXPECT_FALSE(lobby.istSpielerBereit(i));
    EXPECT_EQ(sitz(i).istWertErlaubt(3), 0) << "Netz only with a player";
  }
  EXPECT_TRUE(lobby.istSpielerBereit(0));
  // The host's name and the free seats stand in the plain text colour, never black on the dark rows.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(sitzFarbe(sitz(i)), mcSitzNeutral) << i;
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());
  ASSERT_EQ(mRecords, 1);
  EXPECT_EQ(mRecord.mSpielerWerte, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(mRecord.mSpielerNamen[0].getText(), "Hanna");
  EXPECT_EQ(mRecord.mSpielerBereit, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(mRecord.mSchwierigkeitsGrad, "Gold");
  EXPECT_EQ(mRecord.mMaximaleSpielerAnzahl, 4);
  EXPECT_EQ(mRecord.mFarbReihenfolge, CMultiPlayerSynchronisationsDatenTyp::getFarbNamen());

  sitzWaehle(sitz(1), 1);
  sitzWaehle(sitz(2), 2);
  EXPECT_TRUE(lobby.istSpielerBereit(1));
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());
  EXPECT_EQ(dp->mMaxSpieler, 2u) << "the host and the one free seat";
  sitzWaehle(sitz(3), 1);
  EXPECT_FALSE(lobby.getKnopfStarten()->istAusgegraut());
  EXPECT_EQ(mRecords, 4);
  EXPECT_EQ(mRecord.mSpielerWerte, (std::array<std::int32_t, 4>{0, 1, 2, 1}));
  // Computer and closed seats take nobody from the network: the session is full with the host alone.
  EXPECT_EQ(dp->mMaxSpieler, 1u);
  EXPECT_TRUE(CSLNetzwerk::istOhneFreienSitz());
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(sitzFarbe(sitz(i)), mcSitzNeutral) << "computer and closed seats " << i;
  sitzWaehle(sitz(3), 0);
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());
  EXPECT_EQ(mRecords, 5);
  EXPECT_EQ(dp->mMaxSpieler, 2u);
  EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz());
  // A setting of the shared panel goes out too.
  sitzWaehle(*lobby.getSpinStartGeld(), 1);
  EXPECT_EQ(mRecords, 6);
  EXPECT_EQ(mRecord.mStartGeld, 1);

  mLobby.reset();
  mRecords = 0;
  CMultiPlayerSzenarioAnzeiger & zwei = oeffne(2);
  EXPECT_NE(zwei.getSpinSpieler(1), nullptr);
  EXPECT_EQ(zwei.getSpinSpieler(2), nullptr);
  EXPECT_EQ(zwei.getFarbSchalter(2), nullptr);
  EXPECT_TRUE(zwei.istSpielerBereit(2) && zwei.istSpielerBereit(3));
  EXPECT_EQ(mRecord.mSpielerWerte[2], -1);
  EXPECT_EQ(mRecord.mSpielerWerte[3], -1);
  EXPECT_EQ(mRecord.mSpielerNamen[3].getText(), "");
  EXPECT_FALSE(mRecord.mSpielerBereit[3]);
  EXPECT_EQ(mRecord.mFarbReihenfolge[3], "Blau");
}

// Joiners take the lowest free seat in red; their ready reports colour it and open the start; a
// player without a seat, or one who has left, moves no seat; a departure or a leave report frees the
// seat and forgets the player.
TEST_F(CHostLobbyTest, BeitretenBereitUndGehen)
{
  CMultiPlayerSzenarioAnzeiger & lobby = oeffne(3);
  spielerKommt(mcSitzKarl);
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzKarl)), 1);
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Netz");
  EXPECT_EQ(sitzBeschriftung(sitz(1)), "Karl");
  EXPECT_EQ(sitzFarbe(sitz(1)), mcSitzRot);
  EXPECT_EQ(mRecord.mSpielerWerte[1], 3);
  EXPECT_EQ(mRecord.mSpielerNamen[1].getText(), "Karl");
  spielerKommt(mcSitzLena);
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzLena)), 2);
  spielerKommt(mcSitzOtto);
  EXPECT_EQ(lobby.getStatus(), "alles belegt");
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzOtto)), -1);
  EXPECT_TRUE(CSLNetzwerk::istOhneFreienSitz());
  EXPECT_EQ(dp->mMaxSpieler, 3u);

  empfange(mcSitzKarl, bereitText(mcSitzKarl, true));
  EXPECT_EQ(sitzFarbe(sitz(1)), mcSitzBereit);
  EXPECT_TRUE(lobby.istSpielerBereit(1));
  EXPECT_TRUE(mRecord.mSpielerBereit[1]);
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());
  empfange(mcSitzLena, bereitText(mcSitzLena, true));
  EXPECT_FALSE(lobby.getKnopfStarten()->istAusgegraut());
  empfange(mcSitzLena, bereitText(mcSitzLena, false));
  EXPECT_EQ(sitzFarbe(sitz(2)), mcSitzRot);
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());

  // The seatless player's report touches no seat, the host's included.
  const int vorher = mRecords;
  empfange(mcSitzOtto, bereitText(mcSitzOtto, false));
  EXPECT_TRUE(lobby.istSpielerBereit(0));
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzOtto)), -1);
  EXPECT_EQ(mRecords, vorher);

  spielerGeht(mcSitzKarl);
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Frei");
  // The seat he left is open to the next one at once.
  EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz());
  EXPECT_EQ(dp->mMaxSpieler, 3u);
  EXPECT_EQ(sitzBeschriftung(sitz(1)), CHelfer::wstring2string(CUText("Spieler2").getText()));
  EXPECT_EQ(sitzFarbe(sitz(1)), mcSitzNeutral);
  EXPECT_FALSE(lobby.istSpielerBereit(1));
  // The last record the guests get shows the seat free, not the one who left.
  EXPECT_EQ(mRecord.mSpielerNamen[1].getText(), CHelfer::wstring2string(CUText("Spieler2").getText()));
  EXPECT_EQ(mRecord.mSpielerWerte[1], sitz(1).getWert());
  EXPECT_FALSE(mRecord.mSpielerBereit[1]);
  EXPECT_EQ(sitz(1).istWertErlaubt(3), 0);

  const std::string lenaId = spielerVon(mcSitzLena)->getObjektID().getText();
  empfange(mcSitzLena, "CSimulationsBefehlSpielerVerlaesstSpiel ().serialisiereVon(istrstream(\" " + lenaId + "  \")) ");
  EXPECT_EQ(sitz(2).getAktuellenWert().getText(), "Frei");
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzLena)), -1);
  // Her connection ends after the report: the seat is already free and stays so.
  spielerGeht(mcSitzLena);
  EXPECT_EQ(sitz(2).getAktuellenWert().getText(), "Frei");
  // The next joiner takes the lowest free seat again.
  spielerGeht(mcSitzOtto);
  dp->mPeers[0x50a] = {L"Paul", 0};
  spielerKommt(0x50a);
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(0x50a)), 1);
}

// The dialog on its own: a release hides it before the answer goes out; a press alone does nothing.
TEST_F(CHostLobbyTest, SicherheitsAbfrageAntwortet)
{
  for (const bool ja : {true, false})
  {
    CSicherheitsAbfrageSpielerAusMPSchmeissen abfrage(CViewRechteck(CRechteck(0, 0, 800, 600)));
    std::vector<std::pair<bool, bool>> antworten; // answer, visible while answering
    CNetzTestVerbindung<bool> verbindung([&](bool a) { antworten.emplace_back(a, abfrage.istSichtbar()); });
    abfrage.anmeldenAnEreignisAenderungErgebnis(&verbindung);
    CKnopf & knopf = ja ? *abfrage.getKnopfBestaetigen() : *abfrage.getKnopfAbbrechen();
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    EXPECT_TRUE(antworten.empty());
    EXPECT_TRUE(abfrage.istSichtbar());
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
    ASSERT_EQ(antworten.size(), 1u);
    EXPECT_EQ(antworten[0].first, ja);
    EXPECT_FALSE(antworten[0].second);
    abfrage.abmeldenVonEreignisAenderungErgebnis(&verbindung);
  }
}

// Moving a seated player's seat asks first and sends nothing; "Nein" puts the seat back, "Ja" frees
// it, throws the player out once and forgets him, so that his later reports and his departure move
// no seat.
TEST_F(CHostLobbyTest, RauswurfNachRueckfrage)
{
  CMultiPlayerSzenarioAnzeiger & lobby = oeffne(3);
  spielerKommt(mcSitzKarl);
  empfange(mcSitzKarl, bereitText(mcSitzKarl, true));
  ISpieler * karl = spielerVon(mcSitzKarl);
  int vorher = mRecords;
  sitzWaehle(sitz(1), 1);
  ASSERT_NE(lobby.getSicherheitsAbfrage(), nullptr);
  EXPECT_TRUE(lobby.getSicherheitsAbfrage()->istSichtbar());
  EXPECT_EQ(mRecords, vorher);
  sitzLoslassen(*lobby.getSicherheitsAbfrage()->getKnopfAbbrechen());
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Netz");
  EXPECT_EQ(lobby.getSitzplatz(karl), 1);
  EXPECT_EQ(mRecords, vorher + 1);

  // A second move replaces the old dialog by a new one.
  sitzWaehle(sitz(1), 2);
  CSicherheitsAbfrageSpielerAusMPSchmeissen * abfrage = lobby.getSicherheitsAbfrage();
  ASSERT_NE(abfrage, nullptr);
  // The question names him.
  EXPECT_NE(abfrage->getFrage()->getText().find(CHelfer::string2wstring(karl->getNamen())), std::wstring::npos)
    << CHelfer::wstring2string(abfrage->getFrage()->getText());
  vorher = mRecords;
  sitzLoslassen(*abfrage->getKnopfBestaetigen());
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Frei");
  EXPECT_EQ(sitz(1).istWertErlaubt(3), 0);
  EXPECT_EQ(sitzBeschriftung(sitz(1)), CHelfer::wstring2string(CUText("Spieler2").getText()));
  EXPECT_FALSE(lobby.istSpielerBereit(1));
  EXPECT_EQ(lobby.getSitzplatz(karl), -1);
  EXPECT_EQ(mRecords, vorher + 1);
  const auto raus = gesendetAn(DPNID_ALL_PLAYERS_GROUP, "CSimulationsBefehlSpielerAusschliessen");
  ASSERT_EQ(raus.size(), 1u);
  EXPECT_NE(raus[0].find(karl->getObjektID().getText()), std::string::npos);

  empfange(mcSitzKarl, bereitText(mcSitzKarl, true));
  EXPECT_FALSE(lobby.istSpielerBereit(1));
  empfange(mcSitzKarl, "CSimulationsBefehlSpielerVerlaesstSpiel ().serialisiereVon(istrstream(\" " +
                         karl->getObjektID().getText() + "  \")) ");
  spielerGeht(mcSitzKarl);
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Frei");
  EXPECT_TRUE(lobby.istSpielerBereit(0));
}

// A session that cannot be hosted says so in the lobby, and offers no start.
TEST_F(CHostLobbyTest, FehlgeschlagenesHostenZeigtSich)
{
  CLogMitschnitt log;
  baueSteuerung();
  dp->mAntwort = DPNERR_UNINITIALIZED;
  CMultiPlayerSzenarioAnzeiger & lobby = oeffne(4, false);
  EXPECT_EQ(lobby.getStatus(), "Fehler!");
  EXPECT_EQ(lobby.getAufgabenText()->getText(), L"");
  EXPECT_EQ(lobby.getBeschreibung()->getText(), CUText("Das Netzwerkspiel konnte nicht eroeffnet werden.").getText());
  EXPECT_NE(lobby.getBeschreibung()->getText(), L"");
  EXPECT_NE(CHelfer::wstring2string(lobby.getSpinSpieler(0)->getBeschriftungsText()), "");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "nicht eroeffnet"));
  // Nothing to start with: the button is grey, and its release starts no game either.
  EXPECT_TRUE(lobby.getKnopfStarten()->istAusgegraut());
  lobby.getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "ohne eroeffnete Sitzung kein Start"));
}

// The start: placeholders that existed go first; seats make their players in seat order ("Host" and
// "Netz" nothing, "Geschlossen" a placeholder); every player index gets the start money; every cup
// gets the chosen duration; the one initialisation command carries the seats' identities.
TEST_F(CHostLobbyTest, StartMitEinemInitialisierungsBefehl)
{
  baueSteuerung();
  CMultiPlayerSzenarioAnzeiger & lobby = oeffne();
  ASpieler::erstelle<CDummySpieler>();
  spielerKommt(mcSitzKarl);
  empfange(mcSitzKarl, bereitText(mcSitzKarl, true));
  sitzWaehle(sitz(2), 2);
  sitzWaehle(sitz(3), 2);
  sitzWaehle(*lobby.getSpinStartGeld(), 1);
  // No seat is open any more: the session refuses newcomers, and one who slipped in all the same is
  // excluded and kept out of the game's players.
  EXPECT_TRUE(CSLNetzwerk::istOhneFreienSitz());
  spielerKommt(mcSitzOtto);
  EXPECT_EQ(lobby.getSitzplatz(spielerVon(mcSitzOtto)), -1);
  EXPECT_FALSE(gesendetAn(DPNID_ALL_PLAYERS_GROUP, "CSimulationsBefehlSpielerAusschliessen").empty());
  ASSERT_FALSE(lobby.getKnopfStarten()->istAusgegraut());
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);

  lobby.getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(dp->mSpielLaeuft) << "in the lobby a silent guest frees his seat soon";
  sitzLoslassen(*lobby.getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(steuerung->istFertig());
  EXPECT_TRUE(dp->mSpielLaeuft) << "the game holds a silent player for the long deadline";

  std::vector<std::string> typen;
  for (ISpieler * s : ASpieler::getSpielerListe())
    typen.push_back(s->istLokalerSpieler() ? "lokal" : s->istDummySpieler() ? "platzhalter" : "netz");
  EXPECT_EQ(typen, (std::vector<std::string>{"lokal", "netz", "platzhalter", "platzhalter"}));

  const auto start = gesendetAn(DPNID_ALL_PLAYERS_GROUP, "CSimulationsBefehlInitialisierung");
  ASSERT_EQ(start.size(), 1u);
  std::string ids = " SynchronisierungsListe { ";
  for (ISpieler * s : ASpieler::getSpielerListe())
    ids += s->getObjektID().getText() + " ";
  EXPECT_NE(start[0].find(ids + " }"), std::string::npos) << start[0];

  const CSzenarioBeschreibung & gestartet = *parameter->getSzenarioBeschreibung();
  for (std::uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(gestartet.getStartGeld(i), 250000) << i;
  for (const char * pokal : {"Gold", "Silber", "Bronze"})
    EXPECT_EQ(gestartet.getSpielEndeBedingungen()->getSiegBedingungen(pokal)->getAnzahlSiegBedingungen(), 1u) << pokal;

  // A second release in the same pass starts nothing more.
  sitzLoslassen(*lobby.getKnopfStarten());
  EXPECT_EQ(gesendetAn(DPNID_ALL_PLAYERS_GROUP, "CSimulationsBefehlInitialisierung").size(), 1u);
}

namespace
{
class CGastLobbyTest : public CLobbyTestBasis
{
protected:
  CGastLobbyTest()
  {
    mSzenario = szenario("freiesspiel_strand.map");
    mLobby = std::make_unique<CSpielJoinenAnzeiger>(CViewRechteck(CRechteck(0, 0, 800, 600)), mSzenario.get(), "Gold");
    CSimulationsBefehlBereitMeldung::anmeldenAnBereit(&mBereitVerbindung);
    CSimulationsBefehlSpielerVerlaesstSpiel::anmeldenAnSpielerVerlaesstSpiel(&mVerlassenVerbindung);
  }
  ~CGastLobbyTest() override
  {
    mLobby.reset();
    CSimulationsBefehlBereitMeldung::abmeldenVonBereit(&mBereitVerbindung);
    CSimulationsBefehlSpielerVerlaesstSpiel::abmeldenVonSpielerVerlaesstSpiel(&mVerlassenVerbindung);
  }

  // What the host's lobby would send: "Host", then the given seat values.
  static CMultiPlayerSynchronisationsDatenTyp record(std::array<std::int32_t, 4> werte, int spieler = 4)
  {
    CMultiPlayerSynchronisationsDatenTyp d;
    d.mSpielerWerte = werte;
    d.mStartGeld = 1;
    d.mUrlauberMixtur = 0;
    d.mSpielDauer = 2;
    d.mSiegBedingungsArt = 0;
    d.mSiegBedingungsWert = -1;
    d.mFarbReihenfolge = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
    d.mSpielerNamen = {CText("Hanna"), CText("Karl"), CText("Spieler3"), CText("Spieler4")};
    d.mSpielerBereit = {true, false, true, true};
    d.mMapBildDateiName = CText("karte.png");
    d.mSzenarioName = CText("Sonneninsel");
    d.mSchwierigkeitsGrad = "Silber";
    d.mMaximaleSpielerAnzahl = spieler;
    d.mAufgabenText = CText("Gewinnen");
    return d;
  }
  static void schicke(const CMultiPlayerSynchronisationsDatenTyp & d) { CSimulationsBefehlStartScreenSynchronisation(d).schickeAb(); }
  TSpinButton<CText> & sitz(int i) { return *mLobby->getSpinSpieler(i); }

  std::unique_ptr<CSzenarioBeschreibung> mSzenario;
  std::unique_ptr<CSpielJoinenAnzeiger> mLobby;
  std::vector<bool> mBereit;
  std::vector<std::pair<const ISpieler *, int>> mVerlassen; // player, closings of the session by then
  CNetzTestVerbindung2<bool, const ISpieler *> mBereitVerbindung{[this](bool b, const ISpieler *) { mBereit.push_back(b); }};
  CNetzTestVerbindung<ISpieler *> mVerlassenVerbindung{[this](ISpieler * s) { mVerlassen.emplace_back(s, dp->mGeschlossen); }};
};
} // namespace

// Seats and settings are greyed; captions read "Spieler1".."Spieler4" until the first record.
TEST_F(CGastLobbyTest, AllesAusgegrautBisZumErstenRecord)
{
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(sitzBeschriftung(sitz(i)), CHelfer::wstring2string(CUText("Spieler" + std::to_string(i + 1)).getText()));
    EXPECT_TRUE(sitz(i).getKnopfHoch()->istAusgegraut());
    EXPECT_TRUE(mLobby->getFarbSchalter(i)->istAusgegraut());
  }
  for (CSpinButton * spin : std::initializer_list<CSpinButton *>{mLobby->getSpinStartGeld(), mLobby->getSpinUrlauberMixtur(),
                                                                  mLobby->getSpinSpielDauer(), mLobby->getSpinSiegBedingungenAuswahl()})
    EXPECT_TRUE(spin->getKnopfHoch()->istAusgegraut());
}

// The ready switch reports each change; cancel sends its leave report on release, before the
// session closes, and hides the lobby and the chat; a second release sends nothing more.
TEST_F(CGastLobbyTest, BereitUndVerlassen)
{
  baueSteuerung();
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  CSchalter & bereit = *mLobby->getBereitSchalter();
  bereit.getEreignisAenderungSchaltZustand().feuern(true);
  bereit.getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_EQ(mBereit, (std::vector<bool>{true, false}));

  mLobby->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_TRUE(mVerlassen.empty());
  EXPECT_TRUE(mLobby->istSichtbar());
  mLobby->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(false);
  ASSERT_EQ(mVerlassen.size(), 1u);
  EXPECT_EQ(mVerlassen[0].first, lokal);
  EXPECT_EQ(mVerlassen[0].second, 0) << "the report goes out before the session closes";
  EXPECT_EQ(dp->mGeschlossen, 1);
  EXPECT_FALSE(mLobby->istSichtbar());
  EXPECT_FALSE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  sitzLoslassen(*mLobby->getKnopfZurueck());
  EXPECT_EQ(mVerlassen.size(), 1u);
}

// Another player's exclusion changes nothing here; the own one leaves as cancel does.
TEST_F(CGastLobbyTest, AusschlussLaesstGehen)
{
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  auto * anderer = ASpieler::erstelle<CDummySpieler>();
  CSimulationsBefehlSpielerAusschliessen(anderer).schickeAb();
  EXPECT_TRUE(mLobby->istSichtbar());
  EXPECT_TRUE(mVerlassen.empty());
  CSimulationsBefehlSpielerAusschliessen(lokal).schickeAb();
  EXPECT_FALSE(mLobby->istSichtbar());
  // What the screen behind the lobby shows him: why he is out.
  EXPECT_EQ(mLobby->getAbschiedsText(), CUText("Lobby Sie wurden rausgeworfen").getText());
  ASSERT_EQ(mVerlassen.size(), 1u);
  EXPECT_EQ(mVerlassen[0].first, lokal);
  EXPECT_EQ(dp->mGeschlossen, 1);
}

// A record replaces what the lobby shows: rows by the player count, seat values and the computer
// flags, names, ready colours, settings, scenario texts and pictures; the next record clears a
// computer flag again.
TEST_F(CGastLobbyTest, RecordWirdUebernommen)
{
  schicke(record({0, 3, 1, 2}));
  EXPECT_EQ(sitz(1).getAktuellenWert().getText(), "Netz");
  EXPECT_EQ(sitz(2).getAktuellenWert().getText(), "Computer");
  EXPECT_EQ(sitzBeschriftung(sitz(1)), "Karl");
  // Red only for a seated player not ready yet: the host, computer and closed seats stand as the
  // host shows them, and so does a free seat.
  EXPECT_EQ(sitzFarbe(sitz(0)), mcSitzNeutral);
  EXPECT_EQ(sitzFarbe(sitz(1)), mcSitzRot);
  EXPECT_EQ(sitzFarbe(sitz(2)), mcSitzNeutral);
  EXPECT_EQ(sitzFarbe(sitz(3)), mcSitzNeutral);
  EXPECT_TRUE(sitz(1).getKnopfHoch()->istAusgegraut());
  EXPECT_FALSE(parameter->getSchalter(1));
  EXPECT_TRUE(parameter->getSchalter(2));
  EXPECT_FALSE(parameter->getSchalter(3));
  EXPECT_EQ(mLobby->getSpinStartGeld()->getWert(), 1);
  EXPECT_EQ(mLobby->getSpinSpielDauer()->getWert(), 2);
  EXPECT_EQ(mLobby->getSzenarioName()->getText(), CUText("Sonneninsel").getText());
  EXPECT_EQ(mLobby->getAufgabenText()->getText(), CUText("Gewinnen").getText());
  EXPECT_EQ(mLobby->getMapBild(), "%SzenarioBilder%karte.png");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(mLobby->getFarbe(i), CMultiPlayerSynchronisationsDatenTyp::getFarbNamen()[static_cast<std::size_t>(i)]);

  // Another colour order moves the switches with their names; the next record puts both back.
  std::array<CIntvector2D, 4> stand;
  for (int i = 0; i < 4; ++i)
    stand[static_cast<std::size_t>(i)] = mLobby->getFarbSchalter(i)->getPosition();
  auto farben = record({0, 0, 1, 0});
  farben.mFarbReihenfolge = {"Blau", "Gelb", "Rot", "Gruen"};
  schicke(farben);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(mLobby->getFarbe(i), farben.mFarbReihenfolge[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(mLobby->getFarbSchalter(3)->getPosition(), stand[0]);
  EXPECT_EQ(mLobby->getFarbSchalter(0)->getPosition(), stand[1]);
  EXPECT_EQ(mLobby->getFarbSchalter(2)->getPosition(), stand[3]);
  schicke(record({0, 0, 1, 0}));
  EXPECT_EQ(sitzFarbe(sitz(1)), mcSitzNeutral) << "a free seat is not a player not ready";
  EXPECT_EQ(mLobby->getFarbe(0), "Gelb");
  EXPECT_EQ(mLobby->getFarbSchalter(0)->getPosition(), stand[0]);
  EXPECT_EQ(mLobby->getFarbSchalter(3)->getPosition(), stand[3]);

  // A chosen set of victory conditions shows its value, greyed.
  auto mitSieg = record({0, 0, 2, 0}, 2);
  mitSieg.mSiegBedingungsArt = 1;
  mitSieg.mSiegBedingungsWert = 1;
  schicke(mitSieg);
  EXPECT_EQ(mLobby->getSpinSpieler(2), nullptr);
  EXPECT_EQ(mLobby->getFarbSchalter(2), nullptr);
  EXPECT_FALSE(parameter->getSchalter(1));
  EXPECT_TRUE(parameter->getSchalter(2)) << "a seat without a row keeps its flag";
  ASSERT_NE(mLobby->getSpinSiegBedingungen(), nullptr);
  EXPECT_EQ(mLobby->getSpinSiegBedingungen()->getWert(), 1);
  EXPECT_TRUE(mLobby->getSpinSiegBedingungen()->getKnopfHoch()->istAusgegraut());
  // A host whose panel shows no value (none chosen yet) has none here either, whatever set is shown.
  mitSieg.mSiegBedingungsWert = -1;
  schicke(mitSieg);
  EXPECT_EQ(mLobby->getSpinSiegBedingungen(), nullptr);
  schicke(record({0, 0, 0, 0}));
  EXPECT_EQ(mLobby->getSpinSiegBedingungen(), nullptr);
  EXPECT_FALSE(parameter->getSchalter(2));
}

// A picture name of the host's with a folder, a way up or a path variable is not loaded: the
// placeholder shows. An unknown grade shows no trophy.
TEST_F(CGastLobbyTest, BildNamenNurAlsReineDateiNamen)
{
  for (const char * name : {"../../geheim.png", "a/b.png", "a\\b.png", "%ConfigDir%x.png", ""})
  {
    auto d = record({0, 0, 0, 0});
    d.mMapBildDateiName = CText(name);
    d.mSchwierigkeitsGrad = "../../x";
    grafik.geladeneDateien.clear();
    CSimulationsBefehlStartScreenSynchronisation befehl(d);
    befehl.fuehreAus();
    EXPECT_EQ(mLobby->getMapBild(), "") << name;
    for (const std::string & datei : grafik.geladeneDateien)
      EXPECT_EQ(datei.find("geheim"), std::string::npos) << datei;
  }
}

// The host's start command initialises the game here too, and that ends the start screens.
TEST_F(CGastLobbyTest, SpielStartBeendetDieStartBildschirme)
{
  baueSteuerung();
  parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(*mSzenario));
  parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("StrandWelt"));
  EXPECT_FALSE(steuerung->istFertig());
  CSimulationsBefehlInitialisierung(*parameter, nullptr).schickeAb();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(steuerung->istFertig());
}
