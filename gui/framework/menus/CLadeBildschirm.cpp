/*
 * Keeps at most one waiting screen for the whole program and presents it on demand. A call to
 * zeigeLadeSchirm creates the screen if needed, replaces its step text, draws the view tree and
 * has the engine present the result. The tree is a full-size view with a background picture that
 * carries two text fields, one fixed and one for the current step.
 */
#include "gui/framework/menus/CLadeBildschirm.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

#include <utility>

std::unique_ptr<CLadeBildschirm> & CLadeBildschirm::mpLadeSchirm()
{
  // A static local is created at the first call, so the holder exists whichever of the static
  // methods is called first.
  static std::unique_ptr<CLadeBildschirm> schirm;
  return schirm;
}

void CLadeBildschirm::zeigeLadeSchirm(std::wstring text)
{
  // Checked before the screen is made, since its constructor uses the manager and the engine
  // unchecked.
  if (!existiertPavrinManager() || getPavrinManager().getGrafikEngine() == nullptr)
  {
    CLog::fehler("Ladebildschirm: ohne Oberflaeche kann er nicht gezeigt werden");
    return;
  }
  std::unique_ptr<CLadeBildschirm> & schirm = mpLadeSchirm();
  if (!schirm)
    schirm = std::make_unique<CLadeBildschirm>();
  // The text has to be set before zeigeDich, or the picture presented would still show the
  // previous step.
  schirm->setInfoText(std::move(text));
  schirm->zeigeDich();
  getPavrinManager().getGrafikEngine()->refresh();
}

// Harmless when called twice; a later zeigeLadeSchirm builds a new screen.
void CLadeBildschirm::loescheLadeSchirm() { mpLadeSchirm().reset(); }

CLadeBildschirm::CLadeBildschirm()
{
  mZeigeMausZeiger = false;
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName(std::string("%Startmenue%bitte_warten.png")), 0, true, nullptr);
  auto * flaeche = new CTView(CViewRechteck("SpielAnsicht", getGroesse()));
  // The decorator gives the picture back when the screen goes.
  CHintergrundGrafikDekorierer * hintergrund = getGUIFabrik()->dekoriereHintergrund(bild, flaeche);
  getGUIFabrik()->dekoriereReal(hintergrund, CFloatVektor2D(1.0f, 1.0f));
  fuegeZu(hintergrund);

  // Both texts are laid out against the engine's resolution, not against the view they are added
  // to.
  const CIntvector2D aufloesung(getGrafikEngine()->getAufloesungX(), getGrafikEngine()->getAufloesungY());
  auto * bitteWarten = new CTextFeld(CViewRechteck("LadeSchirm_BitteWarten", aufloesung), 0xFFFFFFFFu, 0);
  bitteWarten->setText(CUText("bitte warten ...").getText());
  bitteWarten->setTextFormat(1); // centred, lines broken only at the text's own line breaks
  flaeche->fuegeZu(bitteWarten);

  mpInfoText = new CTextFeld(CViewRechteck("LadeSchirm_InfoText", aufloesung), 0xFFFFFFFFu, 0);
  // Drawn in every pass, so that each new step text reaches the screen.
  mpInfoText->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(mpInfoText));
  // Only a starting text: zeigeLadeSchirm replaces it before the first drawing.
  mpInfoText->setText(CUText("InfoText").getText());
  mpInfoText->setTextFormat(1);
  flaeche->fuegeZu(mpInfoText);
}

CLadeBildschirm::~CLadeBildschirm() = default;

void CLadeBildschirm::setInfoText(std::wstring text) { mpInfoText->setText(text); }
