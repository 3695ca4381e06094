#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsKlientIntern.h"

#include <array>
#include <memory>

class CGebaeude;
class CGebaeudeInfoFensterBilanz;
class CGebaeudeInfoFensterFlughafenAbreise;
class CGebaeudeInfoFensterFlughafenUeberblick;
class CGebaeudeInfoFensterTIGebaeude;
class CGebaeudeInfoFensterTIWettkampf;
class CGebaeudeInfoFensterUebersicht;
class CGebaeudeInfoFensterUrlauberListe;
class CHintergrundGrafikDekorierer;
class CKnopf;
class CStatistikWertGebaeudeAuslastungEinzeln;
class CTextFeld;
class IGebaeude;

// The building window: shows the building selected in the game. Its fixed area, the same for every
// kind of building, holds the type's name, a button with the building's picture that centres the
// view on it, the occupancy line, a second line (the reputation, or a count that fits the kind), the
// need the type serves most, its comfort class and one sabotage or spying icon per other player.
// Below lie three tabs whose pages depend on the kind: airports and information offices have pages
// of their own on the first two tabs, every other building (construction sites too) the overview and
// the guest balance; the third tab always lists the building's guests.
//
// One window exists per game; the office shows and hides it with the game state's open menu, and the
// window never changes its own visibility. It refreshes on events only: a new selection and a change
// of the selected building's occupancy (all of it), its sabotage or spying (the icons) and its
// reputation (that line). Every refresh points the first two tabs at the pages of the building's
// kind, also while the third tab is open. With the global flag "Editieren" two test buttons mark the
// building as spied on or scared directly; a network game refuses that, as it would split the peers.
class TESSMAR_API CGebaeudeMenue : public AMenueMit3UnterMenues,
                                   public ASimulationsKlientIntern,
                                   public ASpielZustandKlient,
                                   public ASimulationsKlientExtern
{
public:
  // Does not refresh: the fixed area stays empty until the first refresh.
  CGebaeudeMenue();
  ~CGebaeudeMenue() override;

  IGebaeude * getSelektiertesGebaeude() const { return mpSelektiertesGebaeude; }
  CGebaeudeInfoFensterUebersicht * getSeiteUebersicht() const { return mpSeiteUebersicht; }
  CGebaeudeInfoFensterFlughafenUeberblick * getSeiteFlughafenUeberblick() const { return mpSeiteFlughafenUeberblick; }
  CGebaeudeInfoFensterTIWettkampf * getSeiteTIWettkampf() const { return mpSeiteTIWettkampf; }
  CGebaeudeInfoFensterBilanz * getSeiteBilanz() const { return mpSeiteBilanz; }
  CGebaeudeInfoFensterFlughafenAbreise * getSeiteFlughafenAbreise() const { return mpSeiteFlughafenAbreise; }
  CGebaeudeInfoFensterTIGebaeude * getSeiteTIGebaeude() const { return mpSeiteTIGebaeude; }
  CGebaeudeInfoFensterUrlauberListe * getSeiteUrlauberListe() const { return mpSeiteUrlauberListe; }

private:
  friend class CGebaeudeFensterTestZugang;

  enum class EArt
  {
    Flughafen,
    Information,
    Baustelle,
    Allgemein
  };

  void aktualisiere() override;
  virtual void aktualisiereRuf();
  void erstelleFestenBereich();
  void aktualisiereSabotage();
  void aktualisiereKomfort();
  void aktualisiereBeduerfnis();
  void aktualisiereZeilen(EArt art);
  void zeigeSeitenFuer(EArt art);
  EArt getArt() const;
  CKnopf * erstelleTestKnopf(const char * schluessel, const char * bild,
                             std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, bool>> & behandler,
                             void (CGebaeudeMenue::*methode)(bool));

  void wennAuslastungAktualisiert(const CStatistikWertGebaeudeAuslastungEinzeln * statistik);
  void wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude);
  void wennSabotageAktualisiert(CGebaeude * gebaeude);
  void wennRufGeaendert(CGebaeude * gebaeude);
  void wennGebaeudeKnopf(bool an);
  void wennSabotageTestKnopf(bool an);
  void wennSpionageTestKnopf(bool an);

  CHintergrundGrafikDekorierer * mpBeduerfnisAnzeige = nullptr; // child views
  CHintergrundGrafikDekorierer * mpHintergrundFest = nullptr;
  CHintergrundGrafikDekorierer * mpAuslastungIkon = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpRufWerbungIkon = nullptr;
  CHintergrundGrafikDekorierer * mpGebaeudeKnopfHintergrund = nullptr;
  std::array<std::array<IGrafikObjekt *, 2>, 5> mpGrafikBeduerfnis{}; // owned: per need medium, high
  IGrafikObjekt * mpGrafikHintergrundFest = nullptr;                  // owned pictures from here on
  IGrafikObjekt * mpGrafikUrlauber = nullptr;
  IGrafikObjekt * mpGrafikWerbungAllgemein = nullptr;
  IGrafikObjekt * mpGrafikGebaeudeHintergrund = nullptr;
  IGrafikObjekt * mpGrafikFlughafenGesamt = nullptr;
  IGrafikObjekt * mpGrafikTIEigeneGebaeude = nullptr;
  IGrafikObjekt * mpGrafikTIEigeneTIs = nullptr;
  IGrafikObjekt * mpGrafikFlughafenAnzahl = nullptr;
  IGrafikObjekt * mpGrafikBaustelleFertig = nullptr;
  IGrafikObjekt * mpGrafikBaustelleAnzahl = nullptr;
  IGrafikObjekt * mpGrafikKomfort3 = nullptr;
  IGrafikObjekt * mpGrafikKomfort4 = nullptr;
  IGrafikObjekt * mpGrafikKomfort5 = nullptr;
  CTextFeld * mpAuslastungText = nullptr; // child views
  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpRufText = nullptr;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, const CStatistikWertGebaeudeAuslastungEinzeln *>>
    mpBehandlerAuslastung;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, IGebaeude *>> mpBehandlerSelektion;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, CGebaeude *>> mpBehandlerRuf;
  IGebaeude * mpSelektiertesGebaeude = nullptr;                     // not owned; null when none
  std::array<CHintergrundGrafikDekorierer *, 3> mpSabotageAnzeigen{}; // child views; null where not made
  IGrafikObjekt * mpGrafikSabotage = nullptr;                       // owned
  IGrafikObjekt * mpGrafikSpionage = nullptr;                       // owned
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, CGebaeude *>> mpBehandlerSabotage;
  IGrafikObjekt * mpGrafikLeer = nullptr; // owned
  CKnopf * mpGebaeudeKnopf = nullptr;     // child view
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, bool>> mpBehandlerGebaeudeKnopf;
  CKnopf * mpSabotageTestKnopf = nullptr; // child views; only with "Editieren"
  CKnopf * mpSpionageTestKnopf = nullptr;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, bool>> mpBehandlerSabotageTestKnopf;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, bool>> mpBehandlerSpionageTestKnopf;
  CGebaeudeInfoFensterFlughafenUeberblick * mpSeiteFlughafenUeberblick = nullptr; // pages: child views
  CGebaeudeInfoFensterUebersicht * mpSeiteUebersicht = nullptr;
  CGebaeudeInfoFensterTIWettkampf * mpSeiteTIWettkampf = nullptr;
  CGebaeudeInfoFensterFlughafenAbreise * mpSeiteFlughafenAbreise = nullptr;
  CGebaeudeInfoFensterBilanz * mpSeiteBilanz = nullptr;
  CGebaeudeInfoFensterTIGebaeude * mpSeiteTIGebaeude = nullptr;
  CGebaeudeInfoFensterUrlauberListe * mpSeiteUrlauberListe = nullptr; // also the base's third page
};
