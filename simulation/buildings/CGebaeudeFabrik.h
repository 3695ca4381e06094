#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/factories/TAbstrakteFabrik.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <list>
#include <map>
#include <set>
#include <string>

class CAbrissstelle;
class CBaustelle;
class CMap;
class CMapVeraenderung;
class CMapIterator;
class IGebaeudeDekorierer;
class ISpieler;

// The one building factory of a running game. It reads the building types file at once (only the
// types the current setting may build), produces buildings from the types and wraps each in the
// add-ons its type names, keeps every building and every add-on and destroys them again, and
// announces creation and recycling. Everybody else holds a building by its composite, the
// outermost layer, and never deletes it.
//
// Every walk over all buildings goes through the product list from front to back (the order of
// production, after loading the order of the save game); a tie between buildings goes to the
// earlier one. The factory also lays the first road pieces at a new building and produces the
// placeholders of construction and demolition sites.
class NORVELT_API CGebaeudeFabrik : public TAbstrakteFabrik<CGebaeudeTyp, CGebaeude>,
                                    public ASimulationsKlientIntern,
                                    public ASimulationsParameterKlient,
                                    public KStrassen,
                                    public AGebaeudeFabrikKlient
{
public:
  using TGebaeudeEreignis = CEreignis1<IGebaeude &>;
  using TGebaeudeVerbindung = CEreignisVerbindung1<IGebaeude &>;
  using TGebaeudeNachZeilen = std::multimap<int, CGebaeude *>;
  using TAddOnListe = std::list<IGebaeudeDekorierer *>;

  // Reads "%GebaeudeDatei%" ("%DebugGebaeudeDatei%" with the flag "DebugGebaeudeTXT"); without
  // that file the factory starts without types, silently.
  CGebaeudeFabrik();
  CGebaeudeFabrik(const CGebaeudeFabrik &) = delete;
  CGebaeudeFabrik & operator=(const CGebaeudeFabrik &) = delete;
  // Recycles everything (each building announced) before the types go.
  ~CGebaeudeFabrik() override;

  void fuegeProduktHinzu(CGebaeude * gebaeude) override;
  void entferneProduktVonListe(CGebaeude * gebaeude) override;

  // The prototype of that name; one not in the types file is read from the type file of its name
  // in the building type folder (plain names only) and kept.
  const CGebaeudeTyp & getPrototyp(const std::string & name);

  // A new building of the type in its add-ons; the composite. Not placed: coordinates, owner and
  // fields are the caller's. Fires, in this order, the product event with the core building, the
  // composite event and GebaeudeWurdeErstellt with the composite. An add-on name no class
  // registered is logged and left out.
  IGebaeude & produziereMitAddons(const CGebaeudeTyp & typ);

  // Destroys a building with all its layers, outermost first, after GebaeudeWirdRecycled.
  void recycleGebaeudeKompositum(IGebaeude & kompositum);
  void recycleGebaeudeKompositumOhneMobilHochnehmen(IGebaeude & kompositum);
  // Every construction site, every building and every add-on.
  void recycleAlles();
  // Every building, each announced, front to back (the reset before loading a game).
  void recycleAlleKomposita();

  // The first information office in the list that is not shut down; the null building when
  // there is none. The coordinate is not used.
  IGebaeude & getNaechsteTI(const CKoordinate & koordinate);
  // The first information office of that player, shut down or not; null when he has none.
  IGebaeude * getNaechsteTIVonSpieler(ISpieler & spieler, const CKoordinate & koordinate);
  // The first type with that add-on (letter case ignored); the null type when none has it.
  const CGebaeudeTyp & getPrototypMitAddOn(const std::string & addOnName);
  static CGebaeude & getNullGebaeude();
  static CGebaeudeTyp & getNullGebaeudeTyp();

  // Buildings by the row of their anchor; a building's entries of one row in order of entry.
  const TGebaeudeNachZeilen & getGebaeudeNachZeilenSortiert() const { return mGebaeudeNachZeilen; }
  // Files the building under its present row, once; the null building is never filed.
  void trageGebaeudeInNachZeilenSortierterMapEin(CGebaeude * gebaeude);
  // Puts every building on the fields it covers, without any test.
  void stelleGebaeudeAufMap(CMap * map);

  // The add-on objects the factory made and has not destroyed, in order of creation.
  const TAddOnListe & getInstallierteAddOnListeConst() const { return mInstallierteAddOns; }

  // The site types of a type's footprint ("baustelle_NxN", "abriss_NxN" for N from 1 to 5); the
  // null type for any other footprint.
  const CGebaeudeTyp & getBaustellenGebaeudeTyp(const CGebaeudeTyp & typ);
  const CGebaeudeTyp & getAbrissGebaeudeTyp(const CGebaeudeTyp & typ);
  // Lays the access pieces, produces the placeholder at the place and the site that waits for
  // its builder.
  CBaustelle & produziereBaustelle(const CGebaeudeTyp & typ, const CKoordinate & koordinate, ISpieler & spieler);
  // Produces the placeholder of a demolition and the site that counts down.
  CAbrissstelle & produziereAbrissstelle(const CGebaeudeTyp & typ, const CKoordinate & koordinate, ISpieler & spieler);
  // Recycles the placeholder, deletes the site and takes away the road pieces pointing at it.
  void recycleAbrissstelle(CAbrissstelle & abrissstelle);
  // On every field beside the area that carries a footpath (staff access) or a road (car access)
  // of the right kind, a piece pointing at the building, unless a piece of another kind lies on
  // that axis already. Fires the map's change event once when anything changed.
  void erstelleZugaengeAufAnschlussfeldern(const CGebaeudeTyp & typ, const CKoordinate & koordinate);

  // The building types block of the save game: "{", each type's full record, "}".
  void speicherGebaeudeTypen(std::ostream & aus) const;
  // Replaces all types by the block's; false (logged) when the block ends before its brace.
  bool ladeGebaeudeTypen(std::istream & ein);
  // The buildings block: " { ", per building its own fields, "[", each add-on from the innermost
  // outwards with its name and data, "]"; " } "; then the information offices' catchment lists.
  void speicherGebaeude(std::ostream & aus) const;
  // Recycles every building (each announced), then rebuilds the buildings with their add-ons in the
  // order of the block, without any creation event. False (logged) when the block is cut off or a
  // building or add-on does not read; the buildings read before stay.
  bool ladeGebaeude(std::istream & ein);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeFabrik & fabrik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeudeFabrik & fabrik);

  static void anmeldenAnEreignisGebaeudeWurdeErstellt(TGebaeudeVerbindung * verbindung);
  static void abmeldenVonEreignisGebaeudeWurdeErstellt(TGebaeudeVerbindung * verbindung);
  static void anmeldenAnEreignisGebaeudeWirdRecycled(TGebaeudeVerbindung * verbindung);
  static void abmeldenVonEreignisGebaeudeWirdRecycled(TGebaeudeVerbindung * verbindung);
  void anmeldenAnEreignisKompositumErstelltOderZerstoert(TGebaeudeVerbindung * verbindung);
  void abmeldenVonEreignisKompositumErstelltOderZerstoert(TGebaeudeVerbindung * verbindung);

protected:
  void loescheProduktListe() override;
  std::string getTypenOrdner() const override { return "%TypDateien%gebaeude/"; }

private:
  CGebaeudeTyp newPrototyp() override;
  CGebaeude * newProdukt(const CGebaeudeTyp & typ) override;

  // The type list of a file or save game: "{", records, "}". Replaces every type (and building)
  // present. A record whose reading fails, or input that ends before the brace, ends the list
  // with a log line; the records read before stay.
  // `datei`: the types file the list comes from, named where a setting lists a type it does not hold
  // (empty for a save's list).
  bool ladePrototypListe(std::istream & ein, const std::string & datei = {});
  // After a refused type: on to the next record's name line; false when the list ends there.
  static bool ueberspringeGebaeudeTyp(std::istream & ein, std::size_t gelesen);
  IGebaeude & statteGebaeudeMitAddonsAus(CGebaeude & gebaeude);
  // The factory's own dump: the core buildings without add-ons or row index, and the installed
  // add-ons by name only, wrapping nothing. False (logged) at a cut-off or unreadable list.
  void speicherProduktListe(std::ostream & aus) const;
  bool ladeProduktListe(std::istream & ein);
  void speicherAddOnListe(std::ostream & aus) const;
  bool ladeAddOnListe(std::istream & ein);
  // Null (logged once per name) for an add-on name no class registered.
  IGebaeudeDekorierer * newAddOn(const std::string & addOnName);
  void recycleGebaeudeKompositumRekursiv(IGebaeude & schicht);
  void recycleAddOn(IGebaeudeDekorierer & addOn);
  void loescheAlleInstallierteAddOns();
  void reisseGebaeudeAbDieNichtMehrVonTIUnterstuetztWerden(const CKoordinate & koordinate, ISpieler * spieler);
  void entferneAusLokalenMaps(CGebaeude * gebaeude);
  // Enters every prototype under its identity (the types themselves, never a temporary).
  void trageTypenInIDMapEin();
  const CGebaeudeTyp & getStellenTyp(const CGebaeudeTyp & typ, const char * praefix);
  void entferneZugaengeAufAnschlussfeldern(const CGebaeudeTyp & typ, const CKoordinate & koordinate);
  void meldeAnschlussfelder(CMap & map, const std::list<CMapVeraenderung> & veraenderungen);
  CHimmelsRichtung ermittleRichtungZumGebaeude(const CKoordinate & anker, const CGebaeudeTyp & typ,
                                               const CMapIterator & feld) const;

  static TGebaeudeEreignis & msEreignisGebaeudeWurdeErstellt();
  static TGebaeudeEreignis & msEreignisGebaeudeWirdRecycled();

  TGebaeudeNachZeilen mGebaeudeNachZeilen;
  std::map<const CGebaeude *, int> mZeileJeGebaeude; // look-up only, never walked
  TAddOnListe mInstallierteAddOns;                   // owned
  TGebaeudeEreignis mEreignisKompositumErstelltOderZerstoert;
  std::set<std::string> mGemeldeteUnbekannteAddOns; // each unknown name is logged once
};

// A dump of the whole factory for other uses than the save game: "GebaeudeFabrik:", "[", the types,
// the core buildings, the installed add-ons by name, "]".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeFabrik & fabrik);
// Replaces everything by the dump's; a dump that does not read fails the stream (logged).
NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeudeFabrik & fabrik);
