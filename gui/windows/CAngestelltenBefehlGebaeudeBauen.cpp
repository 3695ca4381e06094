/*
 * Keeps one building type's button in step with what the local player may build. The constructor
 * makes the switch, signs two handlers up for new buildings and account changes, fills the tooltip
 * and sets the first greying. From then on wennNeuesGebaeude and wennKontoVeraendert decide again
 * through darfBauen and istImSzenarioBaubar, and aktualisiereVoraussetzungsText renews the fourth
 * tooltip parameter. The switch has to exist before any of these runs, and the destructor signs
 * the handlers off again.
 */
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CLokalerSpieler.h"

#include <algorithm>

// The type is kept as a pointer and read again at later events, so it has to outlive the button.
CAngestelltenBefehlGebaeudeBauen::CAngestelltenBefehlGebaeudeBauen(CAngestellter * angestellter,
                                                                   CViewRechteck & rechteck, int taste,
                                                                   const CGebaeudeTyp & typ, CRadioGruppe * gruppe)
  : AAngestelltenBefehlMitRadioSchalter(angestellter, gruppe), mpGebaeudeTyp(&typ)
{
  // A type without an icon still gets its button, with the blank picture.
  if (IGrafikObjekt * ikon = existiertPavrinManager() ? getIkonGrafik(typ) : nullptr)
    erstelleRadioSchalter(rechteck, taste, ikon, ikon);
  else
  {
    CLog::warnung("Baumenue: kein Ikon fuer den Gebaeudetyp " + typ.getName());
    erstelleRadioSchalter(rechteck, taste, "grafik/leer.png", "grafik/leer.png");
  }

  // Signed up after the switch exists, because both handlers dereference getRadioSchalter().
  mpNeuesGebaeudeVerbindung =
    std::make_unique<CEreignisBehandler1<CAngestelltenBefehlGebaeudeBauen, const IGebaeude &>>(
      this, &CAngestelltenBefehlGebaeudeBauen::wennNeuesGebaeude);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::anmeldenAnEreignisNeuesGebaeude(mpNeuesGebaeudeVerbindung.get());
  mpKontoVerbindung = std::make_unique<CEreignisBehandler0<CAngestelltenBefehlGebaeudeBauen>>(
    this, &CAngestelltenBefehlGebaeudeBauen::wennKontoVeraendert);
  CLokalerSpieler::anmeldenAnEreignisKontoVeraenderung(mpKontoVerbindung.get());

  CRadioSchalter & schalter = *getRadioSchalter();
  schalter.setToolTip("AnBef_GebaeudeBauen");
  schalter.setToolTipParameter1(CUText(typ.getName()).getText());
  schalter.setToolTipParameter2(CUText("- Baupreis:").getText() + L" " + Int2Geld(typ.getBauPreis()));
  schalter.setToolTipParameter3(CUText(typ.getName() + "_beschreibung").getText());
  aktualisiereVoraussetzungsText();

  // Leaves before both greying checks, so in the editor even a type the scenario forbids starts
  // with the normal tooltip.
  if (istGlobalesFlagGesetzt("Editieren"))
    return;
  if (!darfBauen())
    schalter.setAusgegraut(true);
  if (!istImSzenarioBaubar(typ))
  {
    schalter.setAusgegraut(true);
    schalter.setToolTip("Das Gebaeude ist in diesem Szenario nicht baubar");
  }
}

CAngestelltenBefehlGebaeudeBauen::~CAngestelltenBefehlGebaeudeBauen()
{
  // The events were given raw pointers to the handlers, so both are signed off before the handlers
  // are destroyed; the other order would leave the events with dangling pointers.
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::abmeldenVonEreignisNeuesGebaeude(mpNeuesGebaeudeVerbindung.get());
  CLokalerSpieler::abmeldenVonEreignisKontoVeraenderung(mpKontoVerbindung.get());
  mpNeuesGebaeudeVerbindung.reset();
  mpKontoVerbindung.reset();
}

void CAngestelltenBefehlGebaeudeBauen::fuehreBefehlAus()
{
  if (existiertSpielZustand())
    getSpielZustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, mpGebaeudeTyp);
}

bool CAngestelltenBefehlGebaeudeBauen::darfBauen() const
{
  return existiertLokalerSpieler() && getLokalerSpieler().darfGebaeudeBauen(*mpGebaeudeTyp);
}

bool CAngestelltenBefehlGebaeudeBauen::istImSzenarioBaubar(const CGebaeudeTyp & typ) const
{
  // Without parameters or a scenario nothing is forbidden.
  if (!existiertSimulationsParameter())
    return true;
  const CSzenarioBeschreibung * szenario = getSimulationsParameter().getSzenarioBeschreibung();
  if (szenario == nullptr)
    return true;
  // Class 4 is refused by this check but passes the next one; class 5 is refused under either
  // setting, and classes up to 3 pass both.
  if (typ.getKomfortKlasse() > 3 && szenario->getNurKomfortStufe3Baubar())
    return false;
  if (typ.getKomfortKlasse() > 4 && szenario->getKomfortStufe3und4Baubar())
    return false;
  return true;
}

void CAngestelltenBefehlGebaeudeBauen::aktualisiereVoraussetzungsText()
{
  CRadioSchalter & schalter = *getRadioSchalter();
  const CGebaeudeTyp & typ = *mpGebaeudeTyp;
  // Said before the player picks it: the placement would refuse it anywhere else.
  const std::wstring park = CSimulationsBefehlBauarbeiterBautHaus::brauchtNationalpark(typ)
                              ? CUText("Nur im Nationalpark baubar").getText() + L". "
                              : std::wstring();
  if (darfBauen())
  {
    // darfBauen() was true, so a local player exists and can be read without another check.
    schalter.setToolTipParameter4(park + CUText("Sie besitzen").getText() + L" " +
                                  Int2WString(getLokalerSpieler().AnzahlDerGebaeudeDiesesTyps(typ)) + L" " +
                                  CUText("Gebaeude dieser Art.").getText());
    return;
  }
  if (typ.istFlughafen() || typ.istNationalParkTurm() || typ.getName() == "Schleuse")
    return;
  // A player who owns one of the buildings it needs lacks only the money: naming the building again
  // would send him to build what he has.
  const CGebaeudeTyp::TTypNamenListe & voraussetzungen = typ.getErstBaubarWennGebaeudeVorhandenListe();
  // One owned building from the list is enough; without a local player or with an empty list this
  // is false.
  const bool hatVoraussetzung =
    existiertLokalerSpieler() &&
    std::any_of(voraussetzungen.begin(), voraussetzungen.end(),
                [](const CText & name) { return getLokalerSpieler().besitztGebaeudeDesTyps(name.getText()); });
  // With a list of A and B, a player who owns neither is told to get A, the first entry; one who
  // owns B is told he needs more money, as happens with an empty list.
  if (!voraussetzungen.empty() && !hatVoraussetzung)
    schalter.setToolTipParameter4(park + CUText("Sie benoetigen zunaechst:").getText() + L" " +
                                  CUText(voraussetzungen.front()).getText());
  else
    schalter.setToolTipParameter4(park + CUText("Sie benoetigen zunaechst mehr Geld!").getText());
}

void CAngestelltenBefehlGebaeudeBauen::wennNeuesGebaeude(const IGebaeude & gebaeude)
{
  const ISpieler * besitzer = gebaeude.getBesitzer();
  if (besitzer != nullptr && besitzer->istLokalerSpieler())
  {
    const std::string & name = gebaeude.getGebaeudeTyp().getName();
    const CGebaeudeTyp::TTypNamenListe & voraussetzungen = mpGebaeudeTyp->getErstBaubarWennGebaeudeVorhandenListe();
    const bool gebraucht = std::any_of(voraussetzungen.begin(), voraussetzungen.end(),
                                       [&](const CText & eintrag) { return eintrag.getText() == name; });
    // The new building must be on this type's list, and darfBauen and the scenario must agree as
    // well; otherwise the grey state is left alone.
    if (gebraucht && darfBauen() && istImSzenarioBaubar(*mpGebaeudeTyp))
      getRadioSchalter()->setAusgegraut(false);
  }
  // Runs for every new building, listed or not, since one more of this very type changes the count
  // in the text.
  aktualisiereVoraussetzungsText();
}

void CAngestelltenBefehlGebaeudeBauen::wennKontoVeraendert()
{
  CRadioSchalter & schalter = *getRadioSchalter();
  // Read before the switch is touched, so that the end can tell whether the state flipped.
  const bool vorher = schalter.istAusgegraut();
  if (vorher)
  {
    // The scenario is asked again here, so more money alone does not free a forbidden type.
    if (darfBauen() && istImSzenarioBaubar(*mpGebaeudeTyp))
      schalter.setAusgegraut(false);
  }
  else if (!darfBauen())
    schalter.setAusgegraut(true);
  // A button greyed by the account while its page is open tells why, and one back in says what the
  // player owns again; the account changes often, the text only with the state.
  if (schalter.istAusgegraut() != vorher)
    aktualisiereVoraussetzungsText();
}
