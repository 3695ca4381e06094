#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

class CBauarbeiter;
class CBauFlaeche;
class CBaustelle;
class CGebaeudeTyp;

// A builder's order to build a building of a type with its anchor on a field. The check tests the
// place for the builder's employer; carrying it out puts locks on the footpaths around the building, has the building
// factory produce a construction site there, charges the type's building price once through the
// builder and sends him to the site. The construction itself is the builder's.
//
// When an information office of another player is started whose catchment area would overlap the
// local player's, the event fires with the new site (the spoken warnings listen to it).
class NORVELT_API CSimulationsBefehlBauarbeiterBautHaus : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterBautHaus>,
                                                          public ASimulationsParameterKlient,
                                                          public ALokalerSpielerKlient,
                                                          public ASchleusenVerwaltungKlient,
                                                          public KStrassen
{
public:
  using TVerbindungAngreifendeTI = CEreignisVerbindung1<CBaustelle &>;

  CSimulationsBefehlBauarbeiterBautHaus() = default;
  explicit CSimulationsBefehlBauarbeiterBautHaus(const CKlassenName & name);
  // Acts for the builder's employer.
  CSimulationsBefehlBauarbeiterBautHaus(CBauarbeiter & bauarbeiter, const CKoordinate & feld, const CGebaeudeTyp & typ);
  CSimulationsBefehlBauarbeiterBautHaus(const CSimulationsBefehlBauarbeiterBautHaus & anderer);
  CSimulationsBefehlBauarbeiterBautHaus & operator=(const CSimulationsBefehlBauarbeiterBautHaus &) = delete;
  ~CSimulationsBefehlBauarbeiterBautHaus() override;

  // Gives its reason where a step names a text (ASimulationsBefehl::pruefe), and the builder it concerns.
  bool istAusfuehrbar();
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static void anmeldenAnEreignisAngreifendeTIIstInBau(TVerbindungAngreifendeTI * verbindung);
  static void abmeldenVonEreignisAngreifendeTIIstInBau(TVerbindungAngreifendeTI * verbindung);

  // The reason when the builder cannot walk to the place.
  static constexpr const char * mcNichtErreichbar =
    "Der Bauarbeiter kann diesen Bauplatz nicht erreichen: kein Weg fuehrt von ihm dorthin";
  // The reason when only flooded tubes keep the builder from the place: water that an open tube end
  // or a sabotaged lock lets in (Windows-1252).
  static constexpr const char * mcGeflutet =
    "Der Bauarbeiter kann diesen Bauplatz nicht erreichen: Die R\xF6hre dorthin ist geflutet. Setzen Sie eine "
    "Schleuse auf ihr offenes Ende";
  // Whether the type may go only into a national park in this setting (its safari buildings).
  static bool brauchtNationalpark(const CGebaeudeTyp & typ);
  // The reason when such a type would stand partly or wholly outside every park.
  static constexpr const char * mcNurImNationalpark = "Nur im Nationalpark baubar";
  // The reason while the builder still clears a demolition site.
  static constexpr const char * mcReisstAb = "Der Bauarbeiter raeumt noch eine Abrissstelle";

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlBauarbeiterBautHaus mRegistriereDies;

protected:
  static CEreignis1<CBaustelle &> & msEreignisAngreifendeTIIstInBau();

private:
  // The type, the builder and the anchor, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  // Locks on the footpath fields beside the area: on each of them, in the deep-sea world on one
  // drawn from its own random stream (none when one of them has a lock already).
  void erstelleSchleusenUmDasGebaeudeHerum(CBauFlaeche & flaeche);
  static bool istTiefseeWelt();

  CBauarbeiter * mpBauarbeiter = nullptr;        // not owned
  std::unique_ptr<CKoordinate> mpKoordinate;     // the anchor
  const CGebaeudeTyp * mpGebaeudeTyp = nullptr;  // an entry of the building factory's types
};
