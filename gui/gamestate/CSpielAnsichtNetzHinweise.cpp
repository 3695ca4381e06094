// The game view's notices about the network game itself: whom it waits for, who left and why, why
// saving is refused; they stand above every window.

#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <algorithm>

CAufsteigenderText * CSpielAnsicht::zeigeNetzHinweis(const CRechteck & platz, const std::wstring & text, std::int32_t stehen)
{
  // The ground as wide as the line and a margin, on the middle of its place: a strip as wide as the
  // longest notice would cover the map for a short one.
  CRechteck ort = platz;
  if (IGrafik * grafik = existiertPavrinManager() ? getGrafikEngine() : nullptr)
  {
    const RECT ausmass = grafik->getTextAusmasse(text, mcHinweisSchrift);
    const int breite = static_cast<int>(ausmass.right - ausmass.left) + 4 * mcHinweisRand;
    if (ausmass.right > ausmass.left && breite < platz.getBreite())
      ort = CRechteck(platz.getPositionX() + (platz.getBreite() - breite) / 2, platz.getPositionY(), breite, platz.getHoehe());
  }
  ort.setHoehe(messeHinweisHoehe(text, ort));
  CAufsteigenderText * neu = fuegeAufsteigendenTextZu(ort, text, mcFarbeAbschied, stehen);
  if (neu == nullptr)
    return nullptr;
  gibHinweisGrund(*neu);
  mObenauf.push_back(neu);
  return neu;
}

void CSpielAnsicht::fuegeZu(IUnterView * view)
{
  CTView::fuegeZu(view);
  // The walk steps through the children in place: their order must hold until it ends.
  if (mInVerteilung)
    mNetzHinweiseHeben = true;
  else
    halteNetzHinweiseObenauf();
}

void CSpielAnsicht::verteileMausEingabe(CMausZustand * maus)
{
  waehrendDerVerteilung([&] { CTView::verteileMausEingabe(maus); });
}

void CSpielAnsicht::verteileTastaturEingabe(CTastaturZustand * tastatur)
{
  waehrendDerVerteilung([&] { CTView::verteileTastaturEingabe(tastatur); });
}

void CSpielAnsicht::waehrendDerVerteilung(const std::function<void()> & verteile)
{
  const bool aussen = !mInVerteilung;
  mInVerteilung = true;
  verteile();
  if (!aussen)
    return;
  mInVerteilung = false;
  if (mNetzHinweiseHeben)
    halteNetzHinweiseObenauf();
}

void CSpielAnsicht::halteNetzHinweiseObenauf()
{
  mNetzHinweiseHeben = false;
  // The view draws its children in their order: a window opened after the notice came later in the
  // list and would cover it. The answers to the player's clicks go above the windows, the network
  // notices above those.
  std::list<IUnterView *> & kinder = getUnterViewListe();
  for (const SHinweis & hinweis : mHinweise)
  {
    kinder.remove(hinweis.text);
    kinder.push_back(hinweis.text);
  }
  for (CAufsteigenderText * hinweis : mObenauf)
  {
    kinder.remove(hinweis);
    kinder.push_back(hinweis);
  }
}

const char * CSpielAnsicht::warumNichtGespeichertWird() { return CNetzwerkSpielStand::warumNichtGespeichertWird(); }

void CSpielAnsicht::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  // Asked only where saving is forbidden, and then once per press: where it is allowed the surface
  // above saves on the same press.
  const char * grund = warumNichtGespeichertWird();
  if (tastatur == nullptr || grund == nullptr || !tastatur->wurdeTasteGeradeGedrueckt(mcTC_Tukan_Speichern, true))
    return;
  CLog::info(std::string("Speichern abgelehnt: ") + grund);
  zeigeHinweisInDerMitte(CUText(grund).getText(), mcFarbeAblehnung);
}

std::string CSpielAnsicht::getAbschiedsText(const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg)
{
  const auto * netzSpieler = dynamic_cast<const CNetzwerkSpieler *>(weg.mpSpieler);
  if (netzSpieler == nullptr)
    return {};
  const ISpieler & spieler = *netzSpieler;
  // When the host goes the session ends with him, for everybody: there is no other host to take it
  // on. One notice says so whole; the others go from this game in the same step, and none of them
  // left, so their going says nothing. A guest the host took out is named with the reason.
  const bool host = netzSpieler->getDPNID() == ABefehlsVermittlerNetzwerk::getHostDPNID();
  const std::uint16_t abschied = weg.mAbschied;
  if (host)
    return getHostWegText(spieler.getNamen(), weg.mSitzungsGrund == DPNDESTROYPLAYERREASON_CONNECTIONLOST);
  if (weg.mSitzungsGrund == DPNDESTROYPLAYERREASON_SESSIONTERMINATED && !weg.mOhneDiesenRechner)
    return {};
  if (weg.mOhneDiesenRechner)
  {
    // Nobody left here: this machine stood too long, and each of the others went on without it.
    // He is still counted here; with him the last other human goes.
    const bool allein = CNetzwerkSpieler::getAnzahlNetzwerkSpieler() <= 1;
    return "Ihr Rechner stand zu lange still: " + spieler.getNamen() + " spielt ohne Sie weiter." +
           (allein ? " Sie spielen allein weiter." : "");
  }
  if (abschied == ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht)
    return spieler.getNamen() + " antwortete nicht mehr und wurde aus dem Spiel genommen.";
  if (abschied == ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung)
    return "Das Spiel von " + spieler.getNamen() + " wich ab (Zyklus " +
           std::to_string(weg.mZyklus) + "); er wurde aus dem Spiel genommen.";
  return spieler.getNamen() + " hat das Spiel verlassen.";
}

std::string CSpielAnsicht::getHostWegText(const std::string & host, bool antwortetNicht)
{
  // One sentence a line: a notice is one line wide.
  return "Der Host " + host + (antwortetNicht ? " antwortet nicht mehr." : " hat das Spiel verlassen.") +
         "\nDas Netzwerkspiel ist damit f\xFCr alle beendet.\nSie spielen allein weiter."
         "\nDie Ferienorte der anderen bleiben, wie sie sind.";
}

void CSpielAnsicht::wennSpielerGeht(const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg)
{
  const std::string text = getAbschiedsText(weg);
  if (text.empty())
    return;
  CLog::info("Netzwerk: " + text);
  // Several players can go in one pass: each notice stands below the one before while that is shown.
  // A notice of several sentences stands the same way, a line each, as one block.
  for (std::size_t anfang = 0; anfang < text.size();)
  {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    CRechteck platz = platzInDerMitte();
    if (mpLetzterAbschied != nullptr &&
        std::find(mAufsteigendeTexte.begin(), mAufsteigendeTexte.end(), mpLetzterAbschied) != mAufsteigendeTexte.end())
      platz.setPositionY(mpLetzterAbschied->getPositionY() + mpLetzterAbschied->getHoehe() + 2);
    mpLetzterAbschied = zeigeNetzHinweis(platz, CUText(text.substr(anfang, ende - anfang)).getText(),
                                         mcAbschiedSteht * mcHinweisStehtSchritte);
    anfang = ende + 1;
  }
}

CRechteck CSpielAnsicht::netzHinweisStreifen(int zeile)
{
  // In the strip above the windows' top edge (the game opens with one), and clear of the minimap in
  // the top right corner; one line wide enough for the longest of these notices.
  const int hoehe = 2 * mcStandardSchriftgroesse;
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), getBreite(), getHoehe());
  const int breite = std::max(mcHinweisBreite, std::min(mcNetzHinweisBreite, getBreite() - mcNetzHinweisRand));
  const int x = std::max(0, (getBreite() - mcNetzHinweisRand - breite) / 2);
  return CRechteck(x, std::max(0, fenster.getPositionY() - (zeile + 1) * hoehe), breite, hoehe);
}

void CSpielAnsicht::wennAusDemSpielGenommen(int grund)
{
  const bool abgewichen = grund == ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung;
  const std::string texte[2] = {abgewichen ? "Sie wurden aus dem Spiel genommen: Ihr Spiel wich von dem der anderen ab."
                                           : "Sie wurden aus dem Spiel genommen: Ihr Rechner antwortete zu lange nicht.",
                                abgewichen ? "Das Netzwerkspiel ist hier beendet." : "Sie spielen allein weiter."};
  CLog::info("Netzwerk: " + texte[0] + " " + texte[1]);
  zeigeNetzHinweis(netzHinweisStreifen(1), CUText(texte[0]).getText(), mcAbschiedSteht * mcHinweisStehtSchritte);
  zeigeNetzHinweis(netzHinweisStreifen(0), CUText(texte[1]).getText(), mcAbschiedSteht * mcHinweisStehtSchritte);
}

void CSpielAnsicht::zeigeWarteHinweis()
{
  const std::string & hinweis = ABefehlsVermittlerNetzwerk::getWarteHinweis();
  if (hinweis == mWarteHinweis)
    return;
  mWarteHinweis = hinweis;
  if (mpWarteHinweis != nullptr)
  {
    if (std::find(mAufsteigendeTexte.begin(), mAufsteigendeTexte.end(), mpWarteHinweis) != mAufsteigendeTexte.end())
    {
      mAufsteigendeTexte.remove(mpWarteHinweis);
      mObenauf.remove(mpWarteHinweis);
      entferne(mpWarteHinweis);
    }
    mpWarteHinweis = nullptr;
  }
  if (hinweis.empty())
    return;
  mpWarteHinweis = zeigeNetzHinweis(netzHinweisStreifen(0), CUText(hinweis).getText(), mcWarteHinweisSteht);
}
