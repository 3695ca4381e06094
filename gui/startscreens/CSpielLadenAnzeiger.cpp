/*
 * Lists the save files as radio rows, starts the chosen one through CSpielStarter and deletes it
 * after a confirming second press. Construction makes the buttons and the text field first, then
 * the list, which is thrown away and read again after each confirmed delete. The rows, their
 * handlers and their file names sit in three vectors under one index, and that index links the
 * selected switch to the file that is loaded or removed. A pending delete question and the started
 * state are two flags which the button handlers and the row handler share. The description field
 * doubles as the place for questions and error messages.
 */
#include "gui/startscreens/CSpielLadenAnzeiger.h"

#include "foundation/CDatei.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CVerzeichnisAusleser.h"
#include "foundation/CViewRechteck.h"
#include "foundation/Textumwandlung.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/startscreens/CSpielStarter.h"
#include "platform/windows/WindowsTypen.h"
#include "simulation/core/CSpielstandPruefung.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <system_error>

namespace
{
const char * const mcSpielstandOrdner = "%Spielstaende%";

// The name as the operating system knows it.
std::filesystem::path betriebssystemPfad(const std::string & name)
{
  return std::filesystem::path(CDatei::betriebssystemPfad(name));
}
} // namespace

CSpielLadenAnzeiger::CSpielLadenAnzeiger(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
{
  // The controls come first because building the list greys out or enables both buttons through
  // their pointers.
  erstelleSteuerung();
  erstelleSpielstandsListe();
}

CSpielLadenAnzeiger::~CSpielLadenAnzeiger()
{
  // The buttons hold raw pointers to handlers that this object owns. The handlers die with the
  // members of this class, before the base class lets go of its child views, so they are signed
  // off here while both sides still exist.
  mpKnopfStarten->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerStarten.get());
  mpKnopfLoeschen->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerLoeschen.get());
  loescheSpielstandsListe();
  // The decorator has to let go of the picture before it is handed back to the graphics engine
  // below; otherwise it would keep a pointer to a recycled object.
  mpListBoxHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpListBoxHintergrund);
  // The picture can only be returned while the manager exists, hence the test before the engine is
  // asked for.
  if (mpListBoxHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpListBoxHintergrundGrafik);
}

std::wstring CSpielLadenAnzeiger::getZeilenText(const std::string & dateiName)
{
  // The stem ends at the first dot: "Last.sav" gives "Last", and a name without a dot is kept
  // whole. A name that begins with a dot gives an empty stem and is shown unchanged.
  const std::string stamm = dateiName.substr(0, dateiName.find('.'));
  if (stamm.empty())
    return cp1252NachWide(dateiName);
  // Short names are the game's own saves ("Last", "Autosave"), which have a translation.
  if (stamm.size() < 9)
    return CUText(stamm).getText();
  // "<scenario>-<date and time>": the scenario's name translated, the time as written.
  const std::size_t strich = stamm.find('-');
  // For "Szenario1-12h30.sav" the front part is "Szenario1" and the rear part "12h30"; only the
  // first dash splits. Without a dash both parts are the whole stem, so the row shows its
  // translation followed by the stem as written.
  const std::string vorne = stamm.substr(0, strich);
  const std::string hinten = strich == std::string::npos ? stamm : stamm.substr(strich + 1);
  return CUText(vorne).getText() + L" " + cp1252NachWide(hinten);
}

bool CSpielLadenAnzeiger::istLoeschbar(const CDateiName & datei)
{
  namespace fs = std::filesystem;
  const std::string name = datei.getDateiName();
  // A name needs at least one character before the ending, so a bare ".sav" is refused. The
  // comparison is case-sensitive: "a.SAV" does not count as a save here.
  if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".sav") != 0)
    return false;
  std::error_code fehler;
  const fs::path pfad = betriebssystemPfad(datei.getName());
  // symlink_status looks at the entry itself and does not follow a link, so a link to a regular
  // file is reported as a link and refused.
  const fs::file_status art = fs::symlink_status(pfad, fehler);
  if (fehler || !fs::is_regular_file(art))
    return false;
  const fs::path ordner = betriebssystemPfad(CDateiName(std::string(mcSpielstandOrdner)).getName());
  // A path without a folder part refers to the current directory, which "." names for the
  // comparison.
  const fs::path darin = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
  // The two folders are compared as directories on disk, not as text, so different spellings of
  // the same folder match. A file in a subfolder fails because its direct parent is another
  // directory. An error, such as a missing folder, counts as not deletable.
  const bool gleich = fs::equivalent(ordner, darin, fehler);
  return !fehler && gleich;
}

CRadioSchalter * CSpielLadenAnzeiger::getZeile(int nummer) const
{
  return nummer >= 0 && nummer < getAnzahlZeilen() ? mSpielstandsSchalter[nummer] : nullptr;
}

const CDateiName & CSpielLadenAnzeiger::getZeilenDatei(int nummer) const
{
  // The shared empty name gives the method something to return by reference for a number outside
  // the list.
  static const CDateiName keine;
  return nummer >= 0 && nummer < getAnzahlZeilen() ? mSpielstandsDateien[nummer] : keine;
}

CKnopf * CSpielLadenAnzeiger::erstelleKnopf(const char * schluessel, int taste, std::unique_ptr<TBehandler> & behandler,
                                            void (CSpielLadenAnzeiger::*methode)(bool), const char * beschriftung,
                                            const char * beschriftungsSchluessel)
{
  // The handler is stored in the caller's member because the button only gets a raw pointer to it;
  // it must live until the destructor signs it off.
  behandler = std::make_unique<TBehandler>(this, methode);
  return erstelleBeschriftetenKnopf(CViewRechteck(getRechteck(schluessel), getGroesse()), mcOrangerKnopf, taste,
                                    behandler.get(), beschriftung, beschriftungsSchluessel);
}

void CSpielLadenAnzeiger::erstelleSteuerung()
{
  // A refusal names the save and its fault, often with a long path: its lines break at the field's
  // edge, inside a word where one is wider than the field.
  erstelleTextAnzeigeObjekt(&mpTextBeschreibung, "HM_SpielLaden_Beschreibung",
                            CUText("SpielLaden_Beschreibung").getText(), DT_WORDBREAK | DT_EDITCONTROL, 0xFF000000u, 4);
  erstelleGrafikObjekt(&mpListBoxHintergrundGrafik, "%Startmenue%spielladen/listboxhintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpListBoxHintergrund, "HM_SpielLaden_ListBoxHintergrund", mpListBoxHintergrundGrafik,
                              nullptr);
  mpKnopfStarten = erstelleKnopf("HM_Kampagne_SzenarioStarten", mcTC_FreiesSpielScreen_Starten, mpBehandlerStarten,
                                 &CSpielLadenAnzeiger::wennKnopfSpielstandStarten, "Starten",
                                 "HM_Kampagne_SzenarioStartenText");
  mpKnopfLoeschen = erstelleKnopf("HM_Kampagne_AusSzenarioZurueck", mcTC_FreiesSpielScreen_Zurueck,
                                  mpBehandlerLoeschen, &CSpielLadenAnzeiger::wennKnopfSpielstandLoeschen,
                                  "L\xF6schen", "HM_Kampagne_AusSzenarioZurueckText");
}

void CSpielLadenAnzeiger::erstelleSpielstandsListe()
{
  mpListenAnsicht = nullptr;
  CVerzeichnisAusleser ausleser;
  ausleser.setVerzeichnis(CDateiName(std::string(mcSpielstandOrdner)));
  ausleser.setMaske("*.sav");
  ausleser.berechneDateiNamenListe();
  std::vector<CDateiName> dateien(ausleser.getDateiNamenListe().begin(), ausleser.getDateiNamenListe().end());
  // The directory's own order differs between systems and runs.
  std::sort(dateien.begin(), dateien.end(),
            [](const CDateiName & a, const CDateiName & b) { return a.getDateiName() < b.getDateiName(); });
  const int n = static_cast<int>(dateien.size());
  // This runs at each rebuild, so deleting the last save greys out both buttons. The group and the
  // list view then stay null.
  mpKnopfStarten->setAusgegraut(n == 0);
  mpKnopfLoeschen->setAusgegraut(n == 0);
  if (n == 0)
    return;

  const CViewRechteck fenster(getRechteck("HM_SpielLaden_ListBox"), getGroesse());
  // The group is as tall as all rows together, not just the visible window. With a window of 300
  // pixels and 10 rows to a page, 25 saves give 25 * 300 / 10 = 750 pixels and rows of 30.
  CRechteck liste(fenster.getPositionX(), fenster.getPositionY(), fenster.getBreite(),
                  n * fenster.getHoehe() / getZeilenProListe());
  mpSpielstandsGruppe = new CRadioGruppe(liste, "grafik/leer.png", true);
  const int breite = liste.getBreite();
  const int h = liste.getHoehe() / n;
  const std::string ordner = "%Startmenue%spielladen/";
  for (int i = 0; i < n; ++i)
  {
    const std::wstring text = getZeilenText(dateien[i].getDateiName());
    // The top edge is worked out from the full height each time, so rounding does not add up: with
    // 105 pixels and 10 rows h is 10, yet the last row starts at 9 * 105 / 10 = 94 and not at 90.
    auto * zeile = new CRadioSchalter(mpSpielstandsGruppe,
                                      CViewRechteck(CRechteck(0, i * liste.getHoehe() / n, breite, h)),
                                      ordner + "Fileboxzeile.png", ordner + "Fileboxzeile_an.png",
                                      mcTC_FreiesSpielScreen_Sonnenwelt, false);
    // The three vectors must grow together, since a row's index is used to find its file and its
    // handler.
    mSpielstandsSchalter.push_back(zeile);
    mSpielstandsDateien.push_back(dateien[i]);
    mSpielstandsBehandler.push_back(
      std::make_unique<TBehandler>(this, &CSpielLadenAnzeiger::wennSpielstandAusgewaehltWurde));
    // The switch keeps this raw pointer. It stays valid while the vector grows, because only the
    // unique_ptr moves and not the handler it owns.
    zeile->getEreignisAenderungSchaltZustand().anmelden(mSpielstandsBehandler.back().get());
    CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), breite, h);
    zeile->fuegeTexteFeldZu(feld, text);
    mpSpielstandsGruppe->fuegeRadioSchalterZu(zeile);
    CTextFeld * beschriftung = zeile->getTextFeldZumAendern();
    // The text field is stretched over the whole row, from its top edge and with letters as tall
    // as the row. The lower bound of 1 keeps the text size above zero when integer division has
    // made h zero.
    beschriftung->setPositionYOhneNachricht(0);
    beschriftung->setTextFarbe(0xFFFFFFFFu);
    beschriftung->setHoehe(h);
    beschriftung->setTextGroesse(static_cast<std::uint32_t>(std::max(h, 1)));
  }
  if (n > getZeilenProListe())
  {
    auto * scroll = new CScrollDekorierer(*mpSpielstandsGruppe, fenster, ProzentToPixel(5.0f, getBreite()));
    // One scroll step moves the list by exactly one row height.
    scroll->setVerschiebeSchritt(h);
    scroll->fuegeZu(mpSpielstandsGruppe);
    // A surface of its own: the rows scrolled out of the window are cut off at its edges instead
    // of being drawn over the page below and above it.
    if (CGUIFabrik * fabrik = getGUIFabrik())
      fabrik->dekoriereRealARGB(scroll, CFloatVektor2D(1.0f, 1.0f));
    fuegeZu(scroll);
    // The view remembered here is the one that was added as a child, the scroll decorator or the
    // bare group, so clearing the list needs a single removal for both cases.
    mpListenAnsicht = scroll;
  }
  else
  {
    fuegeZu(mpSpielstandsGruppe);
    mpListenAnsicht = mpSpielstandsGruppe;
  }
}

void CSpielLadenAnzeiger::loescheSpielstandsListe()
{
  // Without rows no group and no view were built, so there is nothing to take down and a second
  // call has no effect.
  if (mSpielstandsSchalter.empty())
    return;
  for (std::size_t i = 0; i < mSpielstandsSchalter.size(); ++i)
  {
    // Each handler is signed off its switch before the vector below destroys it; the index pairs
    // the two.
    mSpielstandsSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mSpielstandsBehandler[i].get());
    mpSpielstandsGruppe->entferneRadioSchalter(mSpielstandsSchalter[i]);
  }
  mSpielstandsSchalter.clear();
  mSpielstandsBehandler.clear();
  mSpielstandsDateien.clear();
  // The outer view is removed, and the null pointers afterwards make getGewaehlteZeile answer -1
  // until a new list is built.
  entferne(mpListenAnsicht);
  mpListenAnsicht = nullptr;
  mpSpielstandsGruppe = nullptr;
}

int CSpielLadenAnzeiger::getGewaehlteZeile()
{
  if (mpSpielstandsGruppe == nullptr)
    return -1;
  const auto stelle =
    std::find(mSpielstandsSchalter.begin(), mSpielstandsSchalter.end(), mpSpielstandsGruppe->getAktiviertenSchalter());
  return stelle == mSpielstandsSchalter.end() ? -1 : static_cast<int>(stelle - mSpielstandsSchalter.begin());
}

void CSpielLadenAnzeiger::frageNichtMehr()
{
  // The text is reset only when a question is pending. A refusal or a failed delete therefore
  // stays readable when the player picks another row.
  if (!mLoeschenGefragt)
    return;
  mLoeschenGefragt = false;
  mpTextBeschreibung->setText(CUText("SpielLaden_Beschreibung").getText());
}

void CSpielLadenAnzeiger::wennSpielstandAusgewaehltWurde(bool zustand)
{
  if (zustand)
    frageNichtMehr();
}

void CSpielLadenAnzeiger::wennKnopfSpielstandStarten(bool zustand)
{
  // The handler acts on the release, which arrives as false. Once a start has succeeded, further
  // releases do nothing.
  if (zustand || mGestartet)
    return;
  const int zeile = getGewaehlteZeile();
  if (zeile < 0)
    return;
  frageNichtMehr();
  // A failed start leaves the flag false, so the player can try again or choose another save. If
  // both messages below are present, the start error replaces the refusal.
  mGestartet = CSpielStarter::starteSpielstand(mSpielstandsDateien[zeile]);
  // A refused save leaves the player here: the screen says what is wrong with it and where.
  if (!mGestartet && !CSpielstandPruefung::getLetzteAblehnung().empty())
    mpTextBeschreibung->setText(cp1252NachWide(CSpielstandPruefung::getLetzteAblehnung()));
  // So does a file every game needs that is missing.
  if (!mGestartet && !CSpielStarter::getLetzterStartFehler().empty())
    mpTextBeschreibung->setText(CSpielStarter::getLetzterStartFehler());
}

void CSpielLadenAnzeiger::wennKnopfSpielstandLoeschen(bool zustand)
{
  if (zustand || mGestartet)
    return;
  const int zeile = getGewaehlteZeile();
  if (zeile < 0)
    return;
  // The row text is fetched before anything is deleted, because the failure message needs it after
  // the rebuild has cleared the file names.
  const std::wstring text = getZeilenText(mSpielstandsDateien[zeile].getDateiName());
  if (!mLoeschenGefragt)
  {
    mLoeschenGefragt = true;
    mpTextBeschreibung->setText(CUText("SpielLaden_LoeschenFrage").getText() + L" " + text);
    return;
  }
  // The question is used up whether or not the delete succeeds; the next attempt asks again.
  mLoeschenGefragt = false;
  // The file name is passed by reference into the vector, so the delete has to finish before the
  // list is cleared in the next step. After that the row index no longer means anything.
  const bool geloescht = loesche(mSpielstandsDateien[zeile]);
  loescheSpielstandsListe();
  erstelleSpielstandsListe();
  mpTextBeschreibung->setText(geloescht ? CUText("SpielLaden_Beschreibung").getText()
                                        : CUText("SpielLaden_LoeschenFehler").getText() + L" " + text);
}

bool CSpielLadenAnzeiger::loesche(const CDateiName & datei)
{
  if (!istLoeschbar(datei))
  {
    CLog::fehler("Spiel laden: " + datei.getName() + " ist kein Spielstand im Ordner " + mcSpielstandOrdner +
                 " und wird nicht geloescht");
    return false;
  }
  std::error_code fehler;
  // remove returns false without an error when the file is already gone, and that is reported as a
  // failure too.
  if (!std::filesystem::remove(betriebssystemPfad(datei.getName()), fehler) || fehler)
  {
    CLog::fehler("Spiel laden: " + datei.getName() + " liess sich nicht loeschen: " + utf8NachCp1252(fehler.message()));
    return false;
  }
  CLog::info("Spiel laden: " + datei.getName() + " geloescht");
  // The view kept beside it goes with it; most saves have none.
  std::filesystem::remove(betriebssystemPfad(CSpielZustand::getAnsichtsDateiName(datei.getName()).getName()), fehler);
  // The outcome depends on the save alone; a failure to remove the view file is ignored.
  return true;
}
