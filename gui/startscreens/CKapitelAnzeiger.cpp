/*
 * Shows one chapter as a page and opens the set-up screen for the entry chosen on it. aktualisiere
 * fills in texts and picture and has the film strip rebuilt; a strip button then fires
 * mEreignisSzenarioAuswahl with its position, which leads to wennMenueSzenarioAusgewaehltWird.
 * waehleSelbst enters the same handler without a press. The handler replaces the open set-up
 * screen with the one erstelleAnzeiger makes for the entry's kind. Strip views are removed and
 * made anew on each rebuild, while the strip and grade graphics they share stay until the
 * destructor.
 */
#include "gui/startscreens/CKapitelAnzeiger.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/startscreens/CFreisesSpielSzenarioAnzeiger.h"
#include "gui/startscreens/CSzenarienAnzeiger.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <algorithm>

namespace
{
const char * const mcKapitelBildPlatzhalter = "%Startmenue%szenarien/kapitelbild_dummy.png";
const char * const mcGesperrtBild = "%Startmenue%szenarien/szenario_nichtfreigespielt.png";

// The grades a chapter records that mean "no medal yet".
bool istOhneMedaille(const std::string & grad) { return grad == "Nicht" || grad == "Freigespielt"; }
} // namespace

CKapitelAnzeiger::CKapitelAnzeiger(const CViewRechteck & rechteck)
  : AUnterMenue(rechteck),
    mpBehandlerSzenarioAuswahl(std::make_unique<TBehandler>(this, &CKapitelAnzeiger::wennMenueSzenarioAusgewaehltWird))
{
  // One handler serves the whole strip: each button receives this event together with its position
  // as the argument.
  mEreignisSzenarioAuswahl.anmelden(mpBehandlerSzenarioAuswahl.get());

  erstelleTextAnzeigeObjekt(&mpTextKapitelName, "HM_Text_KapitelName", L"Dummyname", 1, 0xFF000000u, 1);
  erstelleTextAnzeigeObjekt(&mpTextKapitelBeschreibung, "HM_Text_KapitelBeschreibung", L"Dummytxt", 0x10, 0xFF000000u,
                            mcAnzahlZeilenKapitelbeschreibung);
  erstelleTextAnzeigeObjekt(&mpTextSzenarioAuswahl, "HM_Text_KapitelSzenarioAuswahl",
                            CUText("Szenarioauswahl").getText(), 0, 0xFF000000u, 1);

  erstelleGrafikObjekt(&mpKapitelBild, mcKapitelBildPlatzhalter);
  erstelleGrafikAnzeigeObjekt(&mpKapitelBildAnzeige, "HM_KapitelBild", mpKapitelBild, nullptr);

  erstelleGrafikObjekt(&mpFilmStreifenGrafik, "%Startmenue%szenarien/filmstreifen.png");
  const std::pair<const char *, const char *> grade[] = {
    {"Bronze", "%Startmenue%szenarien/szenario_Pokal_bronze.png"},
    {"Silber", "%Startmenue%szenarien/szenario_Pokal_Silber.png"},
    {"Gold", "%Startmenue%szenarien/szenario_Pokal_Gold.png"},
    {"BronzeNuss", "%Startmenue%szenarien/szenario_Nuss_bronze.png"},
    {"SilberNuss", "%Startmenue%szenarien/szenario_Nuss_Silber.png"},
    {"GoldNuss", "%Startmenue%szenarien/szenario_Nuss_Gold.png"},
  };
  // operator[] first inserts a null pointer for the grade, and erstelleGrafikObjekt then fills it
  // through its address. Entries of a std::map keep their addresses when more are added.
  for (const auto & [grad, datei] : grade)
    erstelleGrafikObjekt(&mErfuellungsGrafiken[grad], datei);

  // These views are placeholders until a chapter arrives; aktualisiereFilmStreifenLeiste removes
  // them before it creates its own.
  for (int i = 0; i < getAnzahlFilmStreifen(); ++i)
  {
    const std::string nummer = std::to_string(i);
    erstelleGrafikAnzeigeObjekt(&mpFilmSchnipsel[i], "HM_FilmSchnipsel" + nummer, mpFilmStreifenGrafik, nullptr);
    erstelleGrafikAnzeigeObjekt(&mpPokal[i], "HM_FilmSchnipselPokal" + nummer, mErfuellungsGrafiken["Bronze"], nullptr);
  }
}

CKapitelAnzeiger::~CKapitelAnzeiger()
{
  // The views go first, so that none still refers to a shared graphic when it is recycled below.
  for (int i = 0; i < getAnzahlFilmStreifen(); ++i)
  {
    entferneBildView(mpFilmSchnipsel[i]);
    entferneBildView(mpPokal[i]);
  }
  if (existiertPavrinManager())
  {
    IGrafik * grafik = getPavrinManager().getGrafikEngine();
    grafik->recycleGrafikObjekt(mpFilmStreifenGrafik);
    for (const char * grad : {"Gold", "Silber", "Bronze", "GoldNuss", "SilberNuss", "BronzeNuss"})
      grafik->recycleGrafikObjekt(mErfuellungsGrafiken[grad]);
  }
  // The event was given a plain pointer to the handler, so the connection is ended while both
  // still exist.
  mEreignisSzenarioAuswahl.abmelden(mpBehandlerSzenarioAuswahl.get());
  // The set-up screen refers to a copy below: it goes first.
  if (mpSzenarioAnzeiger != nullptr)
    entferne(mpSzenarioAnzeiger);
  mpSzenarioAnzeiger = nullptr;
}

// For example, 7 becomes 5 and -1 becomes 0, so loops up to the result stay inside the arrays.
int CKapitelAnzeiger::begrenzeFilmStreifen(int anzahl) { return std::clamp(anzahl, 0, mcMaximaleFilmStreifen); }

CMenueBefehlEreignisAusloesen * CKapitelAnzeiger::getSzenarioKnopf(int position) const
{
  // Null has two meanings here: the position is outside 0 to 4, or it lies inside but has no
  // button. Callers have to test the result.
  return position >= 0 && position < mcMaximaleFilmStreifen ? mpSzenarioKnoepfe[position] : nullptr;
}

CHintergrundGrafikDekorierer * CKapitelAnzeiger::getPokal(int position) const
{
  return position >= 0 && position < mcMaximaleFilmStreifen ? mpPokal[position] : nullptr;
}

CHintergrundGrafikDekorierer * CKapitelAnzeiger::getFilmSchnipsel(int position) const
{
  return position >= 0 && position < mcMaximaleFilmStreifen ? mpFilmSchnipsel[position] : nullptr;
}

IGrafikObjekt * CKapitelAnzeiger::getErfuellungsGrafik(const std::string & grad) const
{
  // An unknown grade yields null and leaves the map unchanged.
  const auto eintrag = mErfuellungsGrafiken.find(grad);
  return eintrag == mErfuellungsGrafiken.end() ? nullptr : eintrag->second;
}

void CKapitelAnzeiger::entferneBildView(CHintergrundGrafikDekorierer *& view)
{
  // Null is accepted, and the pointer is passed by reference so that the caller's own member
  // becomes null. A second call for the same position therefore does nothing.
  if (view == nullptr)
    return;
  // The graphic may be shared with other views and is used again, so the view gives it up before
  // it is removed.
  view->setHintergrundGrafik(nullptr);
  entferne(view);
  view = nullptr;
}

void CKapitelAnzeiger::ladeKapitelBild(const std::string & name)
{
  // The old picture is recycled last, after the view has been given the new one; otherwise the
  // view would refer to a released picture in between.
  IGrafikObjekt * alt = mpKapitelBild;
  erstelleGrafikObjekt(&mpKapitelBild, name.empty() ? std::string(mcKapitelBildPlatzhalter) : name);
  mpKapitelBildAnzeige->setHintergrundGrafik(mpKapitelBild);
  if (alt != nullptr)
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(alt);
}

void CKapitelAnzeiger::aktualisiere(CKapitel * kapitel)
{
  if (kapitel == nullptr)
    return;
  // Chapters are compared by address. Passing the same chapter again skips the rebuild and the
  // direct start, but the tutorial flag below is still examined.
  if (kapitel != mpKapitel)
  {
    mpKapitel = kapitel;
    mpTextKapitelName->setText(CUText(kapitel->getNamen()).getText());
    mpTextKapitelBeschreibung->setText(CUText(kapitel->getBeschreibungsText()).getText());
    ladeKapitelBild(kapitel->getVorschauBildName().getName());
    aktualisiereFilmStreifenLeiste();

    // After a game the page opens the last selectable entry if it has no medal yet, otherwise
    // entry 0. Example: if entry 2 is the last selectable one, the grade "Freigespielt" opens
    // entry 2, while "Silber" opens entry 0. Entries beyond the strip's positions are not
    // considered.
    if (CPavrinManager::getStarteZumSzenarioDurch() != "Nein")
    {
      const int anzahl = static_cast<int>(kapitel->getAnzahlSzenarien());
      for (int i = 0; i < getAnzahlFilmStreifen() && i < anzahl; ++i)
      {
        if (!kapitel->istLetzteAnwaehlbareSzenario(i))
          continue;
        waehleSelbst(istOhneMedaille(kapitel->getWieGutIstSzenarioErfuellt(i)) ? i : 0);
      }
    }
  }
  // A chapter without entries has nothing to start at once.
  if (CHelfer::istGlobalesFlagGesetzt("ErsteTutorialSofortStarten") && mpKapitel->getAnzahlSzenarien() > 0)
    waehleSelbst(0);
}

void CKapitelAnzeiger::waehleSelbst(int nummer)
{
  // Setting the button's state does not fire the event, so the handler is called directly
  // afterwards. It also runs when the position has no button.
  if (CMenueBefehlEreignisAusloesen * knopf = getSzenarioKnopf(nummer))
    knopf->getKnopf()->setGrundZustand(true);
  wennMenueSzenarioAusgewaehltWird(nummer);
}

void CKapitelAnzeiger::aktualisiereFilmStreifenLeiste()
{
  if (mpKapitel == nullptr)
    return;
  const int anzahl = static_cast<int>(mpKapitel->getAnzahlSzenarien());
  for (int i = 0; i < getAnzahlFilmStreifen(); ++i)
  {
    const std::string nummer = std::to_string(i);
    // Everything at this position is removed before anything new is made, since the number and
    // kind of entries can differ between chapters.
    if (mpSzenarioKnoepfe[i] != nullptr)
      entferne(mpSzenarioKnoepfe[i]);
    mpSzenarioKnoepfe[i] = nullptr;
    entferneBildView(mpFilmSchnipsel[i]);
    entferneBildView(mpPokal[i]);
    // Positions past the last entry get the empty graphic and keep a null button. With five
    // positions and three entries, these are positions 3 and 4.
    if (i >= anzahl)
    {
      erstelleGrafikAnzeigeObjekt(&mpFilmSchnipsel[i], "HM_FilmSchnipsel" + nummer, mpLeereGrafik, nullptr);
      erstelleGrafikAnzeigeObjekt(&mpPokal[i], "HM_FilmSchnipselPokal" + nummer, mpLeereGrafik, nullptr);
      continue;
    }
    erstelleGrafikAnzeigeObjekt(&mpFilmSchnipsel[i], "HM_FilmSchnipsel" + nummer, mpFilmStreifenGrafik, nullptr);

    const bool anwaehlbar = mpKapitel->istSzenarioAnwaehlbar(i);
    std::string bild = mpKapitel->getMapBildDateiName(i).getName();
    // The locked picture takes precedence over the entry's own map picture; the placeholder stands
    // in for a selectable entry without one.
    if (!mpKapitel->istSzenarioAnwaehlbar(i))
      bild = mcGesperrtBild;
    else if (bild.empty())
      bild = mcKapitelBildPlatzhalter;
    // A locked entry is given mcTC_NichtBelegt instead of the start key, in addition to being
    // greyed out below. The position i is what the event later hands to
    // wennMenueSzenarioAusgewaehltWird.
    erstelleBefehlEreignisAusloesen(&mpSzenarioKnoepfe[i], "HM_FilmSchnipselBild" + nummer,
                                    anwaehlbar ? mcTC_FreiesSpielScreen_Starten : mcTC_NichtBelegt, bild, bild,
                                    mEreignisSzenarioAuswahl, "", i, L"", "");
    mpSzenarioKnoepfe[i]->getKnopf()->setAusgegraut(!anwaehlbar);

    const std::string grad = mpKapitel->getWieGutIstSzenarioErfuellt(i);
    IGrafikObjekt * ueberlagerung = mpLeereGrafik;
    // Scenarios show a cup and other kinds of entry a nut: "Silber" stays "Silber" for a scenario
    // and becomes "SilberNuss" otherwise. The result must be a key filled in by the constructor,
    // or the lookup gives null.
    if (!istOhneMedaille(grad))
      ueberlagerung = getErfuellungsGrafik(mpKapitel->istSzenario(i) ? grad : grad + "Nuss");
    erstelleGrafikAnzeigeObjekt(&mpPokal[i], "HM_FilmSchnipselPokal" + nummer, ueberlagerung, nullptr);
  }
}

void CKapitelAnzeiger::zeigeKeinKapitel()
{
  mpTextKapitelName->setText(CUText("KapitelauswahlLeer").getText());
  mpTextKapitelBeschreibung->setText(L"");
  mpTextSzenarioAuswahl->setSichtbar(false);
  // Every position is rebuilt with the empty graphic, just as unused positions are for a short
  // chapter.
  for (int i = 0; i < getAnzahlFilmStreifen(); ++i)
  {
    entferneBildView(mpFilmSchnipsel[i]);
    entferneBildView(mpPokal[i]);
    const std::string nummer = std::to_string(i);
    erstelleGrafikAnzeigeObjekt(&mpFilmSchnipsel[i], "HM_FilmSchnipsel" + nummer, mpLeereGrafik, nullptr);
    erstelleGrafikAnzeigeObjekt(&mpPokal[i], "HM_FilmSchnipselPokal" + nummer, mpLeereGrafik, nullptr);
  }
}

AUnterMenue * CKapitelAnzeiger::erstelleAnzeiger(int nummer)
{
  const CViewRechteck rechteck(ProzentToPixel(getRechteck("HM_Hintergrund_Kampagne_Szenario"), getBreite(), getHoehe()));
  const std::string grad = mpKapitel->getWieGutIstSzenarioErfuellt(nummer);
  // The copy belongs to this function until a screen has been made for it. For an unknown kind it
  // is freed on return, and the caller receives null.
  auto kopie = std::make_unique<CSzenarioBeschreibung>(mpKapitel->getSzenarioBeschreibung(nummer));
  CSzenarioBeschreibung * szenario = kopie.get();
  AUnterMenue * anzeiger = nullptr;
  if (mpKapitel->istSzenario(nummer))
    anzeiger = new CSzenarienAnzeiger(rechteck, szenario, grad);
  else if (mpKapitel->istFreiesSpiel(nummer))
    anzeiger = new CFreisesSpielSzenarioAnzeiger(rechteck, szenario, grad);
  else if (mpKapitel->istMultiPlayerSpiel(nummer))
    anzeiger = new CMultiPlayerSzenarioAnzeiger(rechteck, szenario, grad);
  else
    CLog::fehler("Kapitel " + mpKapitel->getNamen().getText() + ": Eintrag " + std::to_string(nummer) +
                 " hat die unbekannte Art \"" + szenario->getSzenarioTyp() + "\"");
  if (anzeiger != nullptr)
  {
    // Moving the unique_ptr hands over ownership without moving the scenario itself, so the
    // screen's pointer and the log line below stay valid.
    mSzenarioKopien.push_back(std::move(kopie));
    ++mAnzahlErstellterAnzeiger;
    CLog::info("Kapitel: Eintrag " + std::to_string(nummer) + " \"" + szenario->getName().getText() + "\" gewaehlt");
  }
  return anzeiger;
}

void CKapitelAnzeiger::verteileTastaturEingabe(CTastaturZustand * tastatur)
{
  if (mpSzenarioAnzeiger == nullptr || !mpSzenarioAnzeiger->istSichtbar())
  {
    AUnterMenue::verteileTastaturEingabe(tastatur);
    return;
  }
  // This path bypasses the base class's distribution, so it marks the beginning and end of the
  // input walk itself. The key press may replace the very screen that is handling it, and that
  // screen has to live until the walk ends.
  beginneVerteilung();
  mpSzenarioAnzeiger->verteileTastaturEingabe(tastatur);
  beendeVerteilung();
}

void CKapitelAnzeiger::wennMenueSzenarioAusgewaehltWird(int nummer)
{
  // The open screen is removed before the number is checked. A number out of range, such as -1,
  // therefore closes it and leaves the chapter page with its name visible.
  if (mpSzenarioAnzeiger != nullptr)
    entferne(mpSzenarioAnzeiger);
  mpSzenarioAnzeiger = nullptr;
  mpTextKapitelName->setSichtbar(true);
  if (mpKapitel == nullptr || nummer < 0 || nummer >= static_cast<int>(mpKapitel->getAnzahlSzenarien()))
    return;
  mpSzenarioAnzeiger = erstelleAnzeiger(nummer);
  if (mpSzenarioAnzeiger != nullptr)
    fuegeZu(mpSzenarioAnzeiger);
  // A set-up screen writes its own title where the chapter's name stands; both at once would be
  // one text over the other.
  mpTextKapitelName->setSichtbar(mpSzenarioAnzeiger == nullptr);
}

void CKapitelAnzeiger::setSperrHinweis(const std::wstring & hinweis)
{
  if (mpKapitel == nullptr)
    return;
  // The text is built afresh from the chapter's description each time, so repeated calls do not
  // pile up hints and an empty hint removes the previous one.
  std::wstring text = CUText(mpKapitel->getBeschreibungsText()).getText();
  if (!hinweis.empty())
    text += L"\n\n" + hinweis;
  mpTextKapitelBeschreibung->setText(text);
}
