/*
 * Draws a table of guests or buildings with sort switches, a reverse switch, scroll buttons and
 * selectable rows. The owner fills the lists, calls the matching reset, then takes one entry per
 * row with the "Naechsten" getters and writes the cells. Sort, reverse and scroll handlers change
 * only mErsterSichtbarerEintrag, the scroll place shared by all nine lists, and fire the refresh
 * event; refilling is left to the subscribers. Picking a row walks the active list again from the
 * scroll place and fires the guest or the building event. Category numbers 0 to 4 tie together a
 * sort switch, a guest list and, up to 3, a building list.
 */
#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauber.h"

#include <algorithm>

namespace
{
const std::string gListenBildOrdner = "%Ingamemenue%allgemein/";

// The bottom tenth of a widget, where its (empty) caption sits.
CRechteck listenUnterschriftRechteck(const IUnterView & view)
{
  // The four numbers are percentages of the control: one 200 wide and 50 high gets a strip that
  // starts at y 45 and is 5 high.
  return ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), view.getBreite(), view.getHoehe());
}
} // namespace

CGebaeudeUndUrlauberListenAnzeiger::CGebaeudeUndUrlauberListenAnzeiger(const CViewRechteck & rechteck)
  : AUnterMenue(rechteck)
{
  // Building the sort group already fires the refresh event, before the text fields, the reverse
  // switch and the scroll buttons exist. A subscriber reached by that first event cannot use them
  // yet.
  erstelleRadioGruppe();
  erstelleTextFelder();
  erstelleUmkehrUndKnoepfe();
}

// The controls hold plain pointers to handlers that this object owns. Each handler is therefore
// signed off before it is freed, and all of this happens while the view base still keeps the
// controls alive.
CGebaeudeUndUrlauberListenAnzeiger::~CGebaeudeUndUrlauberListenAnzeiger()
{
  loescheRadioSchalter(mpZeilenGruppe, mpKeineZeileSchalter, mpKeineZeileBehandler);
  mpKnopfRunter->getEreignisAenderungSchaltZustand().abmelden(mpRunterBehandler.get());
  mpRunterBehandler.reset();
  mpKnopfHoch->getEreignisAenderungSchaltZustand().abmelden(mpHochBehandler.get());
  mpHochBehandler.reset();
  for (int i = 0; i < mcAnzahlZeilen; ++i)
    loescheRadioSchalter(mpZeilenGruppe, mpZeilenSchalter[i], mpZeilenBehandler[i]);
  for (int k = 0; k < mcAnzahlSortierer; ++k)
    loescheRadioSchalter(mpSortierGruppe, mpSortierSchalter[k], mpSortierBehandler[k]);
  mpUmkehrSchalter->getEreignisAenderungSchaltZustand().abmelden(mpUmkehrBehandler.get());
  mpUmkehrBehandler.reset();
  // The groups, fields, the reverse switch and the buttons go with the view base.
}

// The three events are function statics, so there is one of each for the whole program, created at
// first use. Every list fires the same ones, and the refresh event carries no argument that would
// tell which list asked.
CEreignis0 & CGebaeudeUndUrlauberListenAnzeiger::ereignisAktualisierung()
{
  static CEreignis0 ereignis;
  return ereignis;
}

CEreignis1<CUrlauber *> & CGebaeudeUndUrlauberListenAnzeiger::ereignisZeileUrlauber()
{
  static CEreignis1<CUrlauber *> ereignis;
  return ereignis;
}

CEreignis1<IGebaeude *> & CGebaeudeUndUrlauberListenAnzeiger::ereignisZeileGebaeude()
{
  static CEreignis1<IGebaeude *> ereignis;
  return ereignis;
}

// A subscription hangs on the shared event and not on a single list. The destructor does not
// remove it, so whoever signs on must also sign off.
void CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(CEreignisVerbindung0 * verbindung)
{
  ereignisAktualisierung().anmelden(verbindung);
}
void CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(CEreignisVerbindung0 * verbindung)
{
  ereignisAktualisierung().abmelden(verbindung);
}
void CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileWurdeAusgewaehlt(
  CEreignisVerbindung1<CUrlauber *> * verbindung)
{
  ereignisZeileUrlauber().anmelden(verbindung);
}
void CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileWurdeAusgewaehlt(
  CEreignisVerbindung1<CUrlauber *> * verbindung)
{
  ereignisZeileUrlauber().abmelden(verbindung);
}
// Guest and building rows have separate events because the argument types differ; a window that
// shows only one kind needs only that one.
void CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileGebaeudeWurdeAusgewaehlt(
  CEreignisVerbindung1<IGebaeude *> * verbindung)
{
  ereignisZeileGebaeude().anmelden(verbindung);
}
void CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileGebaeudeWurdeAusgewaehlt(
  CEreignisVerbindung1<IGebaeude *> * verbindung)
{
  ereignisZeileGebaeude().abmelden(verbindung);
}

// --- construction -------------------------------------------------------------------------------

CRadioSchalter * CGebaeudeUndUrlauberListenAnzeiger::erstelleRadioSchalter(
  CRadioGruppe * gruppe, const std::string & schluessel, const std::string & bildAus, const std::string & bildAn,
  std::unique_ptr<TBehandler> & behandler, void (CGebaeudeUndUrlauberListenAnzeiger::*methode)(bool))
{
  // The switch is a child of the group, so its percentages are taken of the group's size and not
  // of this widget's.
  const CRechteck r = ProzentToPixel(getRechteck(schluessel), gruppe->getBreite(), gruppe->getHoehe());
  // The handler must exist before the switch, which receives its pointer on creation. It is stored
  // in the caller's slot so that it lives until loescheRadioSchalter.
  behandler = std::make_unique<TBehandler>(this, methode);
  return gruppe->erstelleSchalter(CViewRechteck(r), bildAus, bildAn, mcTC_NichtBelegt, behandler.get());
}

// Rows and sort switches sit in two separate radio groups, so choosing a row leaves the sort order
// alone.
void CGebaeudeUndUrlauberListenAnzeiger::erstelleRadioGruppe()
{
  const std::string zeileAus = gListenBildOrdner + "Fileboxzeile.png";
  const std::string zeileAn = gListenBildOrdner + "Fileboxzeile_an.png";
  mpZeilenGruppe = new CRadioGruppe(platziere("GIFKON_RadioGruppe"), "grafik/leer.png", true);
  // Added first, so it is the chosen switch until the user picks a row; it is never shown.
  mpKeineZeileSchalter = erstelleRadioSchalter(mpZeilenGruppe, "StatusLeiste_Steuerung_SlotD", zeileAus, zeileAn,
                                               mpKeineZeileBehandler,
                                               &CGebaeudeUndUrlauberListenAnzeiger::wennDummySchalterWurdeVeraendert);
  mpKeineZeileSchalter->setSichtbar(false);
  for (int i = 0; i < mcAnzahlZeilen; ++i)
    mpZeilenSchalter[i] = erstelleRadioSchalter(mpZeilenGruppe, "GIFKON_TextSchalter" + std::to_string(i), zeileAus,
                                                zeileAn, mpZeilenBehandler[i],
                                                &CGebaeudeUndUrlauberListenAnzeiger::wennZeileWurdeAngewaehlt);
  // From here on the view base owns the group; the member pointer is only kept for access.
  fuegeZu(mpZeilenGruppe);

  mpSortierGruppe = new CRadioGruppe(platziere("GIFKON_RadioGruppe_Sortierer"), "grafik/leer.png", true);
  // Sort switch 0 joins first and goes on: that fires one refresh request.
  for (int k = 0; k < 4; ++k)
    mpSortierSchalter[k] = erstelleRadioSchalter(
      mpSortierGruppe, "GIFKON_SortierSchalter" + std::to_string(k), gListenBildOrdner + "knopf_sortierer.png",
      gListenBildOrdner + "knopf_sortierer_an.png", mpSortierBehandler[k],
      &CGebaeudeUndUrlauberListenAnzeiger::wennSortiererWurdeAngewaehlt);
  // Switch 4 stands outside the loop because it has its own pictures and carries a caption, while
  // the other four are labelled by the column headings.
  mpSortierSchalter[4] = erstelleRadioSchalter(
    mpSortierGruppe, "GIFKON_SortierSchalter4", gListenBildOrdner + "spielersortierschalter.png",
    gListenBildOrdner + "spielersortierschalter_an.png", mpSortierBehandler[4],
    &CGebaeudeUndUrlauberListenAnzeiger::wennSortiererWurdeAngewaehlt);
  if (CTextFeld * text = mpSortierSchalter[4]->getTextFeldZumAendern())
    text->setText(CUText("GIFKON_SortierSchalter4").getText());
  fuegeZu(mpSortierGruppe);

  for (int spalte = 0; spalte < mcAnzahlSpalten; ++spalte)
  {
    // The headings start empty and get their words from setUeberschriften, since guests and
    // buildings need different ones.
    erstelleTextAnzeigeObjekt(&mpUeberschriften[spalte], "GIFKON_TextFeld_Ueberschrift" + std::to_string(spalte), L"",
                              0, 0xFF253069u, 1);
    // A click on a heading belongs to the sort switch beneath it.
    mpUeberschriften[spalte]->setWillDieEingabeHaben(false);
  }
}

void CGebaeudeUndUrlauberListenAnzeiger::erstelleTextFelder()
{
  erstelleTextAnzeigeObjekt(&mpAnzahlFeld, "GIFKON_TextFeld_Anzahl", L"x", 0, 0xFFFFFFFFu, 1);
  // The key is the column digit followed by the row digit: column 2, row 5 gives
  // "GIFKON_TextFeld25". This is unambiguous as long as both numbers have one digit.
  for (int spalte = 0; spalte < mcAnzahlSpalten; ++spalte)
    for (int zeile = 0; zeile < mcAnzahlZeilen; ++zeile)
      erstelleTextAnzeigeObjekt(&mpFelder[spalte][zeile],
                                "GIFKON_TextFeld" + std::to_string(spalte) + std::to_string(zeile), L"x", 0,
                                0xFFFFFFFFu, 1);
  // Row 0 stands for its whole column. The size has to be read here, before gleicheSpalteAn
  // changes it for the first time, because later fits start from this value.
  for (int spalte = 0; spalte < mcAnzahlSpalten; ++spalte)
    mGrundGroesse[spalte] = mpFelder[spalte][0]->getTextGroesse();
}

// The method is called for each change of the button's state, on press and on release alike, and
// must tell the two apart by its argument.
CKnopf * CGebaeudeUndUrlauberListenAnzeiger::erstelleKnopf(const std::string & schluessel, const std::string & bild,
                                                           std::unique_ptr<TBehandler> & behandler,
                                                           void (CGebaeudeUndUrlauberListenAnzeiger::*methode)(bool))
{
  auto * knopf = new CKnopf(platziere(schluessel), gListenBildOrdner + bild + ".png",
                            gListenBildOrdner + bild + "_an.png", mcTC_NichtBelegt, true, false);
  behandler = std::make_unique<TBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck unterschrift = listenUnterschriftRechteck(*knopf);
  knopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(knopf);
  return knopf;
}

void CGebaeudeUndUrlauberListenAnzeiger::erstelleUmkehrUndKnoepfe()
{
  CViewRechteck umkehr = platziere("GIFKON_Anzeige_Umkehren");
  // The switch itself is the only store of the sort direction; istUmgekehrt reads it afresh and no
  // copy is kept.
  mpUmkehrSchalter = new CSchalter(umkehr, gListenBildOrdner + "sortierung_umkehr.png",
                                   gListenBildOrdner + "sortierung_umkehr_an.png", mcTC_NichtBelegt, false);
  mpUmkehrBehandler = std::make_unique<TBehandler>(this, &CGebaeudeUndUrlauberListenAnzeiger::wennSortierungUmkehren);
  mpUmkehrSchalter->getEreignisAenderungSchaltZustand().anmelden(mpUmkehrBehandler.get());
  CRechteck unterschrift = listenUnterschriftRechteck(*mpUmkehrSchalter);
  mpUmkehrSchalter->fuegeZu(new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, L""));
  fuegeZu(mpUmkehrSchalter);

  mpKnopfHoch = erstelleKnopf("GIFKON_Anzeige_NachOben", "knopf_hoch", mpHochBehandler,
                              &CGebaeudeUndUrlauberListenAnzeiger::wennKnopfHoch);
  mpKnopfRunter = erstelleKnopf("GIFKON_Anzeige_NachUnten", "knopf_runter", mpRunterBehandler,
                                &CGebaeudeUndUrlauberListenAnzeiger::wennKnopfRunter);
}

// Signing off comes first, so that no state change during the removal can reach a freed handler.
// The pointer is passed by reference and set to null, which leaves no stale member behind.
void CGebaeudeUndUrlauberListenAnzeiger::loescheRadioSchalter(CRadioGruppe * gruppe, CRadioSchalter *& schalter,
                                                              std::unique_ptr<TBehandler> & behandler)
{
  schalter->getEreignisAenderungSchaltZustand().abmelden(behandler.get());
  behandler.reset();
  gruppe->entferneRadioSchalter(schalter);
  schalter = nullptr;
}

// --- cells --------------------------------------------------------------------------------------

void CGebaeudeUndUrlauberListenAnzeiger::setFeld(int spalte, int zeile, const std::wstring & text)
{
  // Cells outside the table are dropped silently, so a caller may write past the last row without
  // harm.
  if (spalte < 0 || spalte >= mcAnzahlSpalten || zeile < 0 || zeile >= mcAnzahlZeilen)
    return;
  mpFelder[spalte][zeile]->setText(text);
  // The column is only marked here. Filling six cells in a row thus costs one fit at the next
  // drawing instead of six.
  mSpalteNeuAngleichen[spalte] = true;
}

// With a base size of 20 and texts that need 20, 16 and 18 to fit, the whole column ends at 16.
void CGebaeudeUndUrlauberListenAnzeiger::gleicheSpalteAn(int spalte)
{
  // Every cell starts from the size its field gives; the column then takes the smallest size one of
  // its texts needs to fit, so that a long entry does not stand smaller than its neighbours.
  std::uint32_t gemeinsam = mGrundGroesse[spalte];
  for (CTextFeld * feld : mpFelder[spalte])
  {
    // Going back to the base size before measuring lets a column grow again once its long text has
    // gone; otherwise it could only ever shrink.
    feld->setTextGroesse(mGrundGroesse[spalte]);
    // Empty cells have no say in the common size.
    if (!feld->getText().empty())
      gemeinsam = std::min(gemeinsam, feld->getSchriftGroesse());
  }
  for (CTextFeld * feld : mpFelder[spalte])
  {
    // The first pass has just set the base size, so a redraw is requested here only when the
    // column ends up at a different size.
    if (feld->getTextGroesse() != gemeinsam)
      feld->setSollGezeigtWerden(true);
    feld->setTextGroesse(gemeinsam);
  }
  mSpalteNeuAngleichen[spalte] = false;
}

// The fit is done just before the children are drawn, when the cell texts for this picture are in
// place and a changed size still takes effect.
void CGebaeudeUndUrlauberListenAnzeiger::zeigeUnterViews()
{
  for (int spalte = 0; spalte < mcAnzahlSpalten; ++spalte)
    if (mSpalteNeuAngleichen[spalte])
      gleicheSpalteAn(spalte);
  AUnterMenue::zeigeUnterViews();
}

// Colours a whole row, for instance to set one entry apart. The colour does not affect the fit, so
// no column is marked.
void CGebaeudeUndUrlauberListenAnzeiger::setFeldFarbe(int zeile, std::uint32_t farbe)
{
  if (zeile < 0 || zeile >= mcAnzahlZeilen)
    return;
  for (int spalte = 0; spalte < mcAnzahlSpalten; ++spalte)
    mpFelder[spalte][zeile]->setTextFarbe(farbe);
}

// Heading n stands over sort switch n, so the order of the texts must follow the category numbers
// 0 to 3.
void CGebaeudeUndUrlauberListenAnzeiger::setUeberschriften(const std::wstring & text0, const std::wstring & text1,
                                                           const std::wstring & text2, const std::wstring & text3)
{
  mpUeberschriften[0]->setText(text0);
  mpUeberschriften[1]->setText(text1);
  mpUeberschriften[2]->setText(text2);
  mpUeberschriften[3]->setText(text3);
}

// Only hides the switch. It stays in the group, and category 4 can still be asked for.
void CGebaeudeUndUrlauberListenAnzeiger::schalteDenSpielerSchalterAus() { mpSortierSchalter[4]->setSichtbar(false); }

// An unknown category counts as not chosen instead of reading past the switches.
bool CGebaeudeUndUrlauberListenAnzeiger::sortiereNachKategorie(int kategorie)
{
  if (kategorie < 0 || kategorie >= mcAnzahlSortierer)
    return false;
  return mpSortierSchalter[kategorie]->getSchaltZustand();
}

// Gives the lowest category whose switch is on, or -1 if none is; callers have to handle -1 before
// using it as an index.
int CGebaeudeUndUrlauberListenAnzeiger::getGewaehlteKategorie()
{
  for (int k = 0; k < mcAnzahlSortierer; ++k)
    if (sortiereNachKategorie(k))
      return k;
  return -1;
}

// The same number means different things for the two kinds: category 1 is comfort for guests but
// type for buildings.
int CGebaeudeUndUrlauberListenAnzeiger::getAnzahlUrlauber(int kategorie) const
{
  switch (kategorie)
  {
  case 0: return mNamen.getAnzahl();
  case 1: return mKomfort.getAnzahl();
  case 2: return mAufenthalt.getAnzahl();
  case 3: return mZufriedenheit.getAnzahl();
  case 4: return mSpieler.getAnzahl();
  default: return 0;
  }
}

// There is no building list for category 4, the players, so it counts as empty here.
int CGebaeudeUndUrlauberListenAnzeiger::getAnzahlGebaeude(int kategorie) const
{
  switch (kategorie)
  {
  case 0: return mGebaeudeNamen.getAnzahl();
  case 1: return mGebaeudeTyp.getAnzahl();
  case 2: return mGebaeudeAuslastung.getAnzahl();
  case 3: return mGebaeudeGewinn.getAnzahl();
  default: return 0;
  }
}

// Only one of the two kinds is filled, so the larger count is the real one: 0 guests and 12
// buildings give 12. With no sort switch on, the length is 0.
int CGebaeudeUndUrlauberListenAnzeiger::getLaengeDerAktivenListe()
{
  const int k = getGewaehlteKategorie();
  if (k < 0)
    return 0;
  return std::max(getAnzahlUrlauber(k), getAnzahlGebaeude(k));
}

void CGebaeudeUndUrlauberListenAnzeiger::aktualisiereAnzahl()
{
  // An owner fills either guest or building lists, so this is the length of what the rows show.
  // A bare number under the rows would read like one more row: the count says what it counts.
  const int k = getGewaehlteKategorie();
  // Only the active category is counted, so this has to be called after its list has been filled.
  // Should both kinds hold entries, the guests win.
  const int urlauber = k < 0 ? 0 : getAnzahlUrlauber(k);
  const int gebaeude = k < 0 ? 0 : getAnzahlGebaeude(k);
  if (urlauber > 0)
    mpAnzahlFeld->setText(CUText("GIFKON_Anzahl_Urlauber").getText() + L" " + Int2WString(urlauber));
  else if (gebaeude > 0)
    mpAnzahlFeld->setText(CUText("GIFKON_Anzahl_Gebaeude").getText() + L" " + Int2WString(gebaeude));
  else
    mpAnzahlFeld->setText(CUText("GIFKON_Anzahl_Leer").getText());
}

// --- the nine lists -----------------------------------------------------------------------------

bool CGebaeudeUndUrlauberListenAnzeiger::istUmgekehrt() const { return mpUmkehrSchalter->getSchaltZustand(); }

void CGebaeudeUndUrlauberListenAnzeiger::begrenzeErstenSichtbarenEintrag(int kategorie)
{
  // Only the active list decides: a refill that left fewer entries than were scrolled past would
  // otherwise show six empty rows until the user scrolled back.
  if (!sortiereNachKategorie(kategorie))
    return;
  // With six rows, 12 entries allow a scroll place of at most 6, so an old place of 10 drops to 6.
  // With 3 entries the difference is -3, and the lower bound of 0 applies.
  const int hoechster = std::max(0, getLaengeDerAktivenListe() - mcAnzahlZeilen);
  if (mErsterSichtbarerEintrag > hoechster)
    mErsterSichtbarerEintrag = hoechster;
}

void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberInDieNamensListeEin(CUrlauber * urlauber, const CText & name)
{
  mNamen.trageEin(urlauber, name.getText());
}
void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberInDieKomfortListeEin(CUrlauber * urlauber, int komfort)
{
  mKomfort.trageEin(urlauber, komfort);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberInDieAufenthaltListeEin(CUrlauber * urlauber, int aufenthalt)
{
  mAufenthalt.trageEin(urlauber, aufenthalt);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberInDieZufriedenheitListeEin(CUrlauber * urlauber,
                                                                                 int zufriedenheit)
{
  mZufriedenheit.trageEin(urlauber, zufriedenheit);
}
// Takes the owning player itself as the value, where the other guest lists take a text or a
// number.
void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberInDieSpielerListeEin(CUrlauber * urlauber, ISpieler * spieler)
{
  mSpieler.trageEin(urlauber, spieler);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageGebaeudeInDieGebaeudeNamenListeEin(IGebaeude * gebaeude,
                                                                                 const std::wstring & name)
{
  mGebaeudeNamen.trageEin(gebaeude, name);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageGebaeudeInDieGebaeudeTypListeEin(IGebaeude * gebaeude,
                                                                               const std::wstring & typ)
{
  mGebaeudeTyp.trageEin(gebaeude, typ);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageGebaeudeInDieGebaeudeAuslastungListeEin(IGebaeude * gebaeude,
                                                                                      int auslastung)
{
  mGebaeudeAuslastung.trageEin(gebaeude, auslastung);
}
void CGebaeudeUndUrlauberListenAnzeiger::trageGebaeudeInDieGebaeudeGewinnListeEin(IGebaeude * gebaeude, int gewinn)
{
  mGebaeudeGewinn.trageEin(gebaeude, gewinn);
}

// These getters move the walk on by one entry, so the matching reset has to come first. The
// direction is read anew at each call and must stay the same from the reset to the last row.
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachNamenEintrag() { return mNamen.naechster(istUmgekehrt()); }
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachKomfortEintrag()
{
  return mKomfort.naechster(istUmgekehrt());
}
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachAufenthaltEintrag()
{
  return mAufenthalt.naechster(istUmgekehrt());
}
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachZufriedenheitEintrag()
{
  return mZufriedenheit.naechster(istUmgekehrt());
}
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachSpielerEintrag()
{
  return mSpieler.naechster(istUmgekehrt());
}
IGebaeude * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachGebaeudeNamenEintrag()
{
  return mGebaeudeNamen.naechster(istUmgekehrt());
}
IGebaeude * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachGebaeudeTypEintrag()
{
  return mGebaeudeTyp.naechster(istUmgekehrt());
}
IGebaeude * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachGebaeudeAuslastungEintrag()
{
  return mGebaeudeAuslastung.naechster(istUmgekehrt());
}
IGebaeude * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachGebaeudeGewinnEintrag()
{
  return mGebaeudeGewinn.naechster(istUmgekehrt());
}

// Each of these empties one list and leaves the scroll place alone.
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachNamenEintrag() { mNamen.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachKomfortEintrag() { mKomfort.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachAufenthaltEintrag() { mAufenthalt.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachZufriedenheitEintrag() { mZufriedenheit.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachSpielerEintrag() { mSpieler.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachGebaeudeNamenEintrag() { mGebaeudeNamen.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachGebaeudeTypEintrag() { mGebaeudeTyp.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachGebaeudeAuslastungEintrag() { mGebaeudeAuslastung.loesche(); }
void CGebaeudeUndUrlauberListenAnzeiger::loescheNachGebaeudeGewinnEintrag() { mGebaeudeGewinn.loesche(); }

// The scroll place survives, so a clear and refill keeps the user where he was; the next reset
// pulls it back if the list has become shorter.
void CGebaeudeUndUrlauberListenAnzeiger::loescheAlleEintraege()
{
  loescheNachNamenEintrag();
  loescheNachKomfortEintrag();
  loescheNachAufenthaltEintrag();
  loescheNachZufriedenheitEintrag();
  loescheNachSpielerEintrag();
  loescheNachGebaeudeNamenEintrag();
  loescheNachGebaeudeTypEintrag();
  loescheNachGebaeudeAuslastungEintrag();
  loescheNachGebaeudeGewinnEintrag();
}

// The guest goes only into the list of the chosen category, and the other lists keep what they
// had. After a change of category the lists must therefore be filled again, which is what the
// refresh event asks for. The pointer must not be null.
void CGebaeudeUndUrlauberListenAnzeiger::trageUrlauberEin(CUrlauber * urlauber)
{
  if (sortiereNachKategorie(0))
    trageUrlauberInDieNamensListeEin(urlauber, CText(urlauber->getName()));
  if (sortiereNachKategorie(1))
    trageUrlauberInDieKomfortListeEin(urlauber, urlauber->getKomfortKlasse());
  if (sortiereNachKategorie(2))
  {
    // The stay is counted in simulation steps and cut down to whole days: at 100 steps a day, 250
    // steps would give 2.
    const auto tage = urlauber->getBisherigeAufenthaltsZeit() / static_cast<std::uint32_t>(CZeit::getSchritteProTag());
    trageUrlauberInDieAufenthaltListeEin(urlauber, static_cast<int>(tage));
  }
  if (sortiereNachKategorie(3))
    trageUrlauberInDieZufriedenheitListeEin(urlauber, urlauber->getZufriedenheit());
  if (sortiereNachKategorie(4))
    trageUrlauberInDieSpielerListeEin(urlauber, urlauber->getBesitzer());
}

// Starts the walk over the guests and returns the category to pass to getNaechstenUrlauber for
// every row. Unlike getGewaehlteKategorie it never gives -1: if none of the switches 0 to 3 is on,
// it takes the player list.
int CGebaeudeUndUrlauberListenAnzeiger::beginneUrlauberDurchlauf()
{
  int kategorie = 0;
  while (kategorie < 4 && !sortiereNachKategorie(kategorie))
    ++kategorie;
  switch (kategorie)
  {
  case 0: resetNachNamenEintrag(); break;
  case 1: resetNachKomfortEintrag(); break;
  case 2: resetNachAufenthaltEintrag(); break;
  case 3: resetNachZufriedenheitEintrag(); break;
  default: resetNachSpielerEintrag(); break;
  }
  return kategorie;
}

CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::getNaechstenUrlauber(int kategorie)
{
  switch (kategorie)
  {
  case 0: return getNaechstenNachNamenEintrag();
  case 1: return getNaechstenNachKomfortEintrag();
  case 2: return getNaechstenNachAufenthaltEintrag();
  case 3: return getNaechstenNachZufriedenheitEintrag();
  // Matches the fallback in beginneUrlauberDurchlauf, so both work on the same list.
  default: return getNaechstenNachSpielerEintrag();
  }
}

void CGebaeudeUndUrlauberListenAnzeiger::setzeUrlauberZeile(int zeile, const CUrlauber & urlauber)
{
  setFeld(0, zeile, CUText(urlauber.getName()).getText());
  // The cell shows the class as a word, while trageUrlauberEin hands the list its number.
  setFeld(1, zeile, CUText(urlauber.getKomfortKlasseAlsString()).getText());
  // The same whole-day calculation as in trageUrlauberEin, so the days shown agree with the value
  // in the list.
  setFeld(2, zeile, Int2WString(static_cast<int>(urlauber.getBisherigeAufenthaltsZeit() /
                                                 static_cast<std::uint32_t>(CZeit::getSchritteProTag()))));
  setFeld(3, zeile, Int2WString(urlauber.getZufriedenheit()));
}

// Gives no field for a null guest, for one without a whereabouts, and for field (0, 0), which is
// treated as no position. The caller then has nothing to centre on.
std::optional<CKoordinate> CGebaeudeUndUrlauberListenAnzeiger::getFeldZumZentrieren(const CUrlauber * urlauber)
{
  if (urlauber == nullptr || !urlauber->hatAufenthaltsort())
    return std::nullopt;
  const CKoordinate feld = urlauber->getFeldKoordinate();
  if (feld == CKoordinate(0, 0))
    return std::nullopt;
  return feld;
}

// Limiting comes before the reset, because the list is placed at the scroll place and would
// otherwise start beyond its last entry. The list must already be filled, since its length sets
// the limit.
void CGebaeudeUndUrlauberListenAnzeiger::resetNachNamenEintrag()
{
  begrenzeErstenSichtbarenEintrag(0);
  mNamen.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachKomfortEintrag()
{
  begrenzeErstenSichtbarenEintrag(1);
  mKomfort.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachAufenthaltEintrag()
{
  begrenzeErstenSichtbarenEintrag(2);
  mAufenthalt.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachZufriedenheitEintrag()
{
  begrenzeErstenSichtbarenEintrag(3);
  mZufriedenheit.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachSpielerEintrag()
{
  begrenzeErstenSichtbarenEintrag(4);
  mSpieler.reset(mErsterSichtbarerEintrag);
}
// The building lists share category numbers and scroll place with the guest lists, so the limit
// works the same for both.
void CGebaeudeUndUrlauberListenAnzeiger::resetNachGebaeudeNamenEintrag()
{
  begrenzeErstenSichtbarenEintrag(0);
  mGebaeudeNamen.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachGebaeudeTypEintrag()
{
  begrenzeErstenSichtbarenEintrag(1);
  mGebaeudeTyp.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachGebaeudeAuslastungEintrag()
{
  begrenzeErstenSichtbarenEintrag(2);
  mGebaeudeAuslastung.reset(mErsterSichtbarerEintrag);
}
void CGebaeudeUndUrlauberListenAnzeiger::resetNachGebaeudeGewinnEintrag()
{
  begrenzeErstenSichtbarenEintrag(3);
  mGebaeudeGewinn.reset(mErsterSichtbarerEintrag);
}

// --- handlers -----------------------------------------------------------------------------------

void CGebaeudeUndUrlauberListenAnzeiger::wennDummySchalterWurdeVeraendert(bool) {}

// The argument is ignored, so any reported change of a sort switch asks for a refresh. The scroll
// place goes back to the top before the event fires, because subscribers read it through the
// resets.
void CGebaeudeUndUrlauberListenAnzeiger::wennSortiererWurdeAngewaehlt(bool)
{
  mErsterSichtbarerEintrag = 0;
  ereignisAktualisierung().feuern();
}

void CGebaeudeUndUrlauberListenAnzeiger::wennSortierungUmkehren(bool)
{
  // In the reversed order the old place would show unrelated entries, so the view starts at the
  // top again.
  mErsterSichtbarerEintrag = 0;
  ereignisAktualisierung().feuern();
}

void CGebaeudeUndUrlauberListenAnzeiger::wennKnopfHoch(bool gedrueckt)
{
  // The step is taken on release; the press is ignored, so one click moves one row.
  if (gedrueckt)
    return;
  if (mErsterSichtbarerEintrag > 0)
    --mErsterSichtbarerEintrag;
  // Fires even at the top, where nothing has moved.
  ereignisAktualisierung().feuern();
}

void CGebaeudeUndUrlauberListenAnzeiger::wennKnopfRunter(bool gedrueckt)
{
  if (gedrueckt)
    return;
  // Stops once the last entry is in the bottom row: with 8 entries and six rows the place goes
  // from 0 to 1 to 2, and then 2 + 6 is no longer below 8. The length comes from the lists as they
  // were last filled.
  if (mErsterSichtbarerEintrag + mcAnzahlZeilen < getLaengeDerAktivenListe())
    ++mErsterSichtbarerEintrag;
  ereignisAktualisierung().feuern();
}

// The switches know only their row, so the entry is found by walking the active list from the
// scroll place to that row. For row 2 this means two steps on and then a read.
void CGebaeudeUndUrlauberListenAnzeiger::wennZeileWurdeAngewaehlt(bool)
{
  // Drawing the rows has left the walks further on, so they are put back to the first visible
  // entry.
  resetNachNamenEintrag();
  resetNachKomfortEintrag();
  resetNachAufenthaltEintrag();
  resetNachZufriedenheitEintrag();
  resetNachSpielerEintrag();
  resetNachGebaeudeNamenEintrag();
  resetNachGebaeudeTypEintrag();
  resetNachGebaeudeAuslastungEintrag();
  resetNachGebaeudeGewinnEintrag();

  const bool umgekehrt = istUmgekehrt();
  const int k = getGewaehlteKategorie();
  // This is the hidden switch as long as no row is picked; then no row matches and no event is
  // fired.
  CRadioSchalter * gewaehlt = mpZeilenGruppe->getAktiviertenSchalter();
  for (int zeile = 0; zeile < mcAnzahlZeilen && k >= 0; ++zeile)
  {
    // A row may lie below the end of the list: with scroll place 4 and 9 entries, row 5 would be
    // entry 9, which does not exist. Clicking it fires nothing.
    const bool urlauberDa = mErsterSichtbarerEintrag + zeile < getAnzahlUrlauber(k);
    const bool gebaeudeDa = mErsterSichtbarerEintrag + zeile < getAnzahlGebaeude(k);
    // The state is checked too, so that a switch reporting that it goes off does not count as a
    // choice.
    if (gewaehlt == mpZeilenSchalter[zeile] && mpZeilenSchalter[zeile]->getSchaltZustand())
    {
      // The walks stand on the row's entries. Nothing is walked after the events, so a subscriber
      // may even refill the list from its handler.
      CUrlauber * urlauber = urlauberDa ? urlauberWalk(k, umgekehrt, false) : nullptr;
      // The building is fetched before the guest event fires, because that handler may already
      // change the lists.
      IGebaeude * gebaeude = gebaeudeDa ? gebaeudeWalk(k, umgekehrt, false) : nullptr;
      if (urlauber != nullptr)
        ereignisZeileUrlauber().feuern(urlauber);
      if (gebaeude != nullptr)
        ereignisZeileGebaeude().feuern(gebaeude);
      return;
    }
    // This row was not the chosen one, so the walk moves on to stay level with the loop.
    if (urlauberDa)
      urlauberWalk(k, umgekehrt, true);
    if (gebaeudeDa)
      gebaeudeWalk(k, umgekehrt, true);
  }
}

// With weiter set the walk moves on, otherwise the current entry is read. Callers must not mix
// directions within one walk.
CUrlauber * CGebaeudeUndUrlauberListenAnzeiger::urlauberWalk(int kategorie, bool umgekehrt, bool weiter)
{
  // A generic lambda, because the lists hold different kinds of values and so differ in type,
  // though all of them yield a guest.
  auto lies = [&](auto & liste) { return weiter ? liste.naechster(umgekehrt) : liste.aktueller(umgekehrt); };
  switch (kategorie)
  {
  case 0: return lies(mNamen);
  case 1: return lies(mKomfort);
  case 2: return lies(mAufenthalt);
  case 3: return lies(mZufriedenheit);
  case 4: return lies(mSpieler);
  default: return nullptr;
  }
}

// The counterpart for buildings. Category 4 has no building list and gives null, as does any
// unknown number.
IGebaeude * CGebaeudeUndUrlauberListenAnzeiger::gebaeudeWalk(int kategorie, bool umgekehrt, bool weiter)
{
  auto lies = [&](auto & liste) { return weiter ? liste.naechster(umgekehrt) : liste.aktueller(umgekehrt); };
  switch (kategorie)
  {
  case 0: return lies(mGebaeudeNamen);
  case 1: return lies(mGebaeudeTyp);
  case 2: return lies(mGebaeudeAuslastung);
  case 3: return lies(mGebaeudeGewinn);
  default: return nullptr;
  }
}
