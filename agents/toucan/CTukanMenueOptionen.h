#pragma once

#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CHintergrundGrafikDekorierer;
class CTextFeld;
class IGrafikObjekt;
template <class T>
class TSpinButton;

// The second page of the toucan menu: the music and the sound volume, each a spinner from 0 to 10
// (tenths of the full volume). A step takes effect at once on the engines and is written to the
// configuration; a step to 0 switches the music (with the ambience) or the effects off, a step
// away from 0 switches them on again. The music spinner drives the music and the ambience engine,
// the sound spinner the effects engine alone.
class TESSMAR_API CTukanMenueOptionen : public AAgentenUnterMenue
{
public:
  explicit CTukanMenueOptionen(const CViewRechteck & rechteck);
  ~CTukanMenueOptionen() override;

  TSpinButton<int> * getMusikSpinButton() const { return mpMusikSpinButton; }
  TSpinButton<int> * getSoundSpinButton() const { return mpSoundSpinButton; }

private:
  TSpinButton<int> *
  erstelleLautstaerkeSpinButton(const std::string & schluessel, int lautstaerke,
                                std::unique_ptr<CEreignisBehandler1<CTukanMenueOptionen, int>> & behandler,
                                void (CTukanMenueOptionen::*methode)(int));
  void wennLautstaerkeMusikVeraendert(int wert);
  void wennLautstaerkeSoundVeraendert(int wert);

  CTextFeld * mpReiterUeberschrift = nullptr;           // child views
  IGrafikObjekt * mpReiterUeberschriftGrafik = nullptr; // owned, given back at the end
  CHintergrundGrafikDekorierer * mpReiterUeberschriftAnzeige = nullptr;
  TSpinButton<int> * mpMusikSpinButton = nullptr;
  std::unique_ptr<CEreignisBehandler1<CTukanMenueOptionen, int>> mpBehandlerMusik;
  CTextFeld * mpMusikText = nullptr;
  TSpinButton<int> * mpSoundSpinButton = nullptr;
  std::unique_ptr<CEreignisBehandler1<CTukanMenueOptionen, int>> mpBehandlerSound;
  CTextFeld * mpSoundText = nullptr;
  IGrafikObjekt * mpMusikGrafik = nullptr; // owned, given back at the end
  IGrafikObjekt * mpSoundGrafik = nullptr;
  CHintergrundGrafikDekorierer * mpMusikAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpSoundAnzeige = nullptr;
};
