/*
 * Shows the staff numbers of up to four players side by side as a table of text fields. The
 * constructor reads the number of players once, creates icons, column figures and empty cells to
 * fit, signs up for the four count events and fills the cells. Each event handler leads to
 * aktualisiereAlles, which reads the numbers afresh from the players' pools and ignores what the
 * event carries. The destructor returns the pictures through gibBildZurueck and then signs the
 * handlers off.
 */
#include "agents/staff/CAngestelltenUebersichtMenueKonkurrenz.h"

#include "agents/staff/SAngestelltenArt.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <string>

namespace
{
// Indexed by row, so the colour follows from a player's place in the player list: the second
// player gets the red icon.
const char * const gKonkurrenzIkonen[CAngestelltenUebersichtMenueKonkurrenz::mcZeilen] = {
  "%Ingamemenue%allgemein/ikon_spieler_gelb.png", "%Ingamemenue%allgemein/ikon_spieler_rot.png",
  "%Ingamemenue%allgemein/ikon_spieler_gruen.png", "%Ingamemenue%allgemein/ikon_spieler_blau.png"};
// Middle parts of the layout keys: column 1 in the second row is "AUK_Animateur2", its figure
// "AUK_AnimateurFigur". The first four must keep the order of gAngestelltenArten, which supplies
// the figure's picture for the same column.
const char * const gKonkurrenzSpalten[CAngestelltenUebersichtMenueKonkurrenz::mcSpalten] = {
  "Bauarbeiter", "Animateur", "Berater", "Spion", "Frei"};
} // namespace

CAngestelltenUebersichtMenueKonkurrenz::CAngestelltenUebersichtMenueKonkurrenz(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  const int spieler = static_cast<int>(ASpieler::getSpielerListe().size());
  erstelleGrafikObjekt(&mpHintergrund, "%Ingamemenue%angestellte/uebersicht/konkurrenz_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundAnzeige, "AUK_Hintergrund", mpHintergrund, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AUK_Ueberschrift", CUText("AUK_Ueberschrift").getText(), 1,
                            0xFFFFFFFFu, 1);
  // With two players, rows 0 and 1 get an icon while rows 2 and 3 keep null pointers, which the
  // getters pass on.
  for (int zeile = 0; zeile < mcZeilen; ++zeile)
  {
    // Row 1 always exists, like the local player.
    if (zeile > 0 && spieler <= zeile)
      continue;
    erstelleGrafikObjekt(&mpSpielerIkonen[zeile], gKonkurrenzIkonen[zeile]);
    erstelleGrafikAnzeigeObjekt(&mpSpielerIkonAnzeigen[zeile], "AUK_Spieler" + std::to_string(zeile + 1),
                                mpSpielerIkonen[zeile], nullptr);
  }
  for (int spalte = 0; spalte < mcSpalten; ++spalte)
  {
    // Column 4 is no staff kind and has no entry in gAngestelltenArten, so it takes the general
    // portrait.
    const std::string bild =
      spalte < 4 ? std::string("%Ingamemenue%agenten/") + gAngestelltenArten[spalte].ordner + "/ikon_figur.png"
                 : std::string("%Ingamemenue%allgemein/portrait_angestellter_allgemein.png");
    erstelleGrafikObjekt(&mpSpaltenFiguren[spalte], bild);
    erstelleGrafikAnzeigeObjekt(&mpSpaltenFigurAnzeigen[spalte],
                                std::string("AUK_") + gKonkurrenzSpalten[spalte] + "Figur", mpSpaltenFiguren[spalte],
                                nullptr);
  }
  // Unlike the icons, cells need a real player even in the top row. All five cells of a row are
  // created together, so one of them tells whether the row exists.
  for (int zeile = 0; zeile < mcZeilen && zeile < spieler; ++zeile)
    for (int spalte = 0; spalte < mcSpalten; ++spalte)
      erstelleTextAnzeigeObjekt(&mpZellen[spalte][zeile],
                                std::string("AUK_") + gKonkurrenzSpalten[spalte] + std::to_string(zeile + 1), L"", 1,
                                0xFFFFFFFFu, 1);
  // The cells must be there before this, since an event or the call below writes into them.
  ueberallAnmelden();
  aktualisiereAlles();
}

// Takes both pointers by reference and clears them, so a second call does nothing. A row that was
// not built passes two nulls and is skipped the same way. The display is emptied and removed from
// the page before its picture is recycled.
void CAngestelltenUebersichtMenueKonkurrenz::gibBildZurueck(CTView & seite, CHintergrundGrafikDekorierer *& anzeige,
                                                            IGrafikObjekt *& bild)
{
  if (anzeige != nullptr)
  {
    anzeige->setHintergrundGrafik(nullptr);
    seite.entferne(anzeige);
    anzeige = nullptr;
  }
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  if (bild != nullptr && grafik != nullptr)
    grafik->recycleGrafikObjekt(bild);
  bild = nullptr;
}

CAngestelltenUebersichtMenueKonkurrenz::~CAngestelltenUebersichtMenueKonkurrenz()
{
  gibBildZurueck(*this, mpHintergrundAnzeige, mpHintergrund);
  // One loop serves both arrays because rows and the staff kind columns both number four; the
  // fifth column figure follows after it.
  for (int i = 0; i < mcZeilen; ++i)
  {
    gibBildZurueck(*this, mpSpielerIkonAnzeigen[i], mpSpielerIkonen[i]);
    gibBildZurueck(*this, mpSpaltenFigurAnzeigen[i], mpSpaltenFiguren[i]);
  }
  gibBildZurueck(*this, mpSpaltenFigurAnzeigen[4], mpSpaltenFiguren[4]);
  for (int art = 0; art < 4; ++art)
  {
    // Signed off under the name used at sign-up and before reset frees the handler, as the pool
    // was given the bare pointer.
    CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(mpBehandler[art].get(),
                                                                    gAngestelltenArten[art].typName);
    mpBehandler[art].reset();
  }
}

void CAngestelltenUebersichtMenueKonkurrenz::ueberallAnmelden()
{
  void (CAngestelltenUebersichtMenueKonkurrenz::*methoden[4])(const CAngestelltenPool *, int) = {
    &CAngestelltenUebersichtMenueKonkurrenz::wennAnzahlBauarbeiterHatSichGeaendert,
    &CAngestelltenUebersichtMenueKonkurrenz::wennAnzahlAnimateureHatSichGeaendert,
    &CAngestelltenUebersichtMenueKonkurrenz::wennAnzahlBeraterHatSichGeaendert,
    &CAngestelltenUebersichtMenueKonkurrenz::wennAnzahlSpioneHatSichGeaendert};
  for (int art = 0; art < 4; ++art)
  {
    mpBehandler[art] = std::make_unique<TBehandler>(this, methoden[art]);
    CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(mpBehandler[art].get(),
                                                                   gAngestelltenArten[art].typName);
  }
}

// Walks the player list and the rows in step. If the page was built for two players and a third
// has joined since, the walk stops at row 2, whose cells are null.
void CAngestelltenUebersichtMenueKonkurrenz::aktualisiereAlles()
{
  int zeile = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (zeile >= mcZeilen || mpZellen[0][zeile] == nullptr)
      break;
    // A player without a pool leaves the texts of his row as they are, but the row is still
    // counted, so the players after him stay in their own rows.
    const CAngestelltenPool * pool = spieler != nullptr ? spieler->getAngestelltenPoolConst() : nullptr;
    if (pool != nullptr)
    {
      const int n = pool->getAnzahlAllerAngestellter();
      mpZellen[0][zeile]->setText(Int2WString(pool->getAnzahlBauarbeiter()));
      mpZellen[1][zeile]->setText(Int2WString(pool->getAnzahlAnimateure()));
      mpZellen[2][zeile]->setText(Int2WString(pool->getAnzahlBerater()));
      mpZellen[3][zeile]->setText(Int2WString(pool->getAnzahlSpione()));
      // Holds the total as well as the free places: 4 employees and 6 places begin "4 (2 ".
      mpZellen[4][zeile]->setText(angestelltenSummenText(n, pool->getMaximaleAnzahlAngestellte()));
    }
    ++zeile;
  }
}
