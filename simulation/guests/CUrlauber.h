#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/KUrlauber.h"
#include "foundation/KUntergrund.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/guests/TAnsprueche.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/CGeld.h"

#include <cstdint>
#include <cstddef>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AUrlauberZustand;
class CBauFlaeche;
class CBus;
class CUrlauberTyp;
class IFabrik;
class IGebaeude;
class ISpieler;

// One vacationing guest: a moving object made by the guest factory from a guest type, walking,
// riding and staying in the resort until the factory takes it back. It carries its purse, its
// demands and needs with their weights, how well its needs are met, four partial satisfactions,
// its hotel, its target and its behavioural state. Every guest ticks on the simulation clock (its
// needs fall), pays its hotel every new day while booked in, and forgets buildings that are
// demolished. Every live guest is in a class-wide registry under its identity text.
//
// The guest also makes his own choices: a hotel rated by six weighted criteria, attractions drawn
// from his five favourites in a lottery (buildings he found no way to stay on a black list for a
// while), the next target after each stay, the package bus between airport and information office,
// and the way out. His current state (shared state objects) decides which of them his arrival hook
// runs.
class NORVELT_API CUrlauber : public CMobil,
                              public ANorveltManagerKlient,
                              public ALokalerSpielerKlient,
                              public KUrlauber,
                              public KUntergrund
{
public:
  using TVerbindung = CEreignisVerbindung1<CUrlauber *>;

  // A new guest of the type: demands and needs drawn, start money booked, no hotel yet.
  explicit CUrlauber(const CUrlauberTyp & typ);
  // A guest read from its save text (the moving-object part first); a damaged text fails the
  // stream and the caller drops the guest.
  explicit CUrlauber(std::istream & ein);
  CUrlauber(const CUrlauber &) = delete;
  CUrlauber & operator=(const CUrlauber &) = delete;
  ~CUrlauber() override;

  // The registered guest of that identity, or null.
  static CUrlauber * getUrlauber(const CUrlauberID & id);
  static CUrlauber * getObjekt(const std::string & idText);
  static const TRegistrierung<CUrlauber> & getAlleUrlauber() { return alleUrlauber(); }
  // The office whose bus brings guests to a building of that owner on that field: his nearest whose
  // catchment holds it, else the first office open on the map; null without.
  static IGebaeude * getBueroFuer(const ISpieler * besitzer, const CKoordinate & feld, const IGebaeude * auszulassen);
  // What guests put down at the office can walk to, by their own rules; walked again only once the
  // networks changed (CGaesteErreichbarkeit). Null outside a game or for an office with no node.
  static const CGaesteErreichbarkeit::SNetz * getGaesteNetz(const IGebaeude & buero);
  // The generation of the guests' networks (IWegeSystem::getGenerationDerUrlauberWege): a new one
  // each time a way came, went or flooded; 0 outside a game.
  static std::uint64_t getStandDerGaesteWege();
  // Whether guests could walk into a building of the owner on the area: a field beside it, edge to
  // edge, is on its office's walk. Empty without an office.
  static std::optional<bool> istBauplatzFuerGaesteErreichbar(const ISpieler * besitzer, const CBauFlaeche & flaeche);
  // Why guests of that office could not walk into a building on the area (CGaesteErreichbarkeit::
  // getGrundOhneAnschluss), with the field of their walk nearest to the area's anchor; null when
  // they could, or without an office.
  static const char * warumBauplatzUnerreichbar(const ISpieler * besitzer, const CBauFlaeche & flaeche,
                                                CKoordinate * naechstes = nullptr);
  // Whether a footpath laid on the route would join what guests walk to from one of the player's
  // offices: a field of the route itself, or a field beside one edge to edge, holds a node of an
  // office's walk (a corner is no joint, a car road no way). Empty while he has no office. With
  // `naechstes`, a route that joins nothing gets there the walks' field nearest to its end.
  static std::optional<bool> istWegAmGaesteNetz(const ISpieler & spieler, const std::vector<CKoordinate> & route,
                                                CKoordinate * naechstes = nullptr);
  // Whether guests brought to its office could walk into the building (into its site's place while it
  // is built); empty without an office or for a building guests have no way into.
  static std::optional<bool> istFuerGaesteErreichbar(IGebaeude & gebaeude);
  // Hotels and attractions (and their sites) are where guests go; true for one that none could reach.
  // What the player is told about such a building:
  static bool istFuerKeinenGastErreichbar(IGebaeude & gebaeude);
  static bool istZielDerGaeste(const IGebaeude & gebaeude);
  static constexpr const char * mcHotelUnerreichbar =
    "Kein Gast kann es erreichen: kein Fu\xDFweg f\xFChrt vom B\xFCro hierher";
  // Why a finished hotel or attraction that guests reach keeps none of them: from a stay in the hotel
  // a guest goes on to an attraction, or else home, and pays a night only once a day has passed; an
  // attraction has only the guests of hotels on the same walk. Null while the building it needs (or
  // that building's site) lies on the walk from its office, for a building guests cannot reach
  // (istFuerKeinenGastErreichbar tells that) and for anything but a hotel or an attraction.
  static const char * warumOhneGaeste(IGebaeude & gebaeude);
  static constexpr const char * mcKeineAttraktion =
    "Seine G\xE4ste reisen gleich wieder ab: Keine Attraktion ist von hier zu Fu\xDF erreichbar. Bauen Sie "
    "eine an denselben Weg";
  static constexpr const char * mcKeinHotel =
    "Kein Gast kommt her: Kein Hotel ist von hier zu Fu\xDF erreichbar. Bauen Sie eines an denselben Weg";
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }

  const CUrlauberTyp & getUrlauberTyp() const { return *mpUrlauberTyp; }
  const std::string & getTypNamen() const;
  const std::string & getName() const { return mName; }
  const CUrlauberID & getUrlauberID() const { return mUrlauberID; }
  const std::string & getObjektID() const { return mUrlauberID.getText(); }
  int getKontostand() const { return mKonto.getSaldo(); }
  CGeld & getKonto() { return mKonto; }
  const IGebaeude * getHotel() const { return mpHotel; }
  IGebaeude * getHotelNichtConst() { return mpHotel; }
  const IGebaeude * getFlughafen() const { return mpFlughafen; }
  const IGebaeude * getAktuellesZielGebaeude() const { return mpAktuellesZielGebaeude; }
  IGebaeude * getAktuellesZielGebaeudeNichtConst() { return mpAktuellesZielGebaeude; }
  const TAnsprueche<int> & getAnsprueche() const { return mAnsprueche; }
  const TBeduerfnisse<float> & getBeduerfnisse() const { return mBeduerfnisse; }
  const TBeduerfnisse<float> & getBeduerfnisWerte() const { return mBeduerfnisWerte; }
  const TAnsprueche<float> & getAnspruchGewichtungen() const { return mAnspruchGewichtungen; }
  float getAnspruchGewichtungsSumme() const { return mAnspruchGewichtungsSumme; }
  const TBeduerfnisse<float> & getBeduerfnisGewichtungen() const { return mBeduerfnisGewichtungen; }
  float getBeduerfnisGewichtungsSumme() const { return mBeduerfnisGewichtungsSumme; }
  float getHotelZufriedenheit() const { return mHotelZufriedenheit; }
  float getAnspruchZufriedenheit() const { return mAnspruchZufriedenheit; }
  float getWeltenZufriedenheit() const { return mWeltenZufriedenheit; }
  float getQualitaetsZufriedenheit() const { return mQualitaetsZufriedenheit; }
  bool istUnterwegs() const { return mUnterwegs; }
  bool istEingecheckt() const { return mEingecheckt; }
  AUrlauberZustand * getZustand() const { return mpZustand; }
  std::uint32_t getUrlaubsEnde() const { return mUrlaubsEnde; }
  std::uint32_t getAnkunftsZeit() const { return mAnkunftsZeit; }
  // 3, 4 or 5.
  int getKomfortKlasse() const;
  // "Pauschalurlauber", "Komforturlauber", "Luxusurlauber"; empty for another class.
  std::string getKomfortKlasseAlsString() const;
  const CAussehen & getKfzAussehen() const override;
  // The sound played when the guest is clicked is named like its type.
  std::string getAngeklicktWerdenSoundName() const;
  bool istUrlauber() override { return true; }
  // Steps since the guest was made.
  std::uint32_t getBisherigeAufenthaltsZeit() const;

  // Same name, same type name, same balance.
  bool operator==(const CUrlauber & anderer) const;

  // The movement scheduler's call at every scheduled arrival.
  void wennAngekommen() override;

  // Needs: influence from outside (entertainers), and the figures the statistics read.
  void BeduerfnisseWerdenBeeinflusst(const TBeduerfnisse<float> & aenderung);
  void beeinflussteHungerBeduerfnisWert(float aenderung);
  void beeinflussteSportBeduerfnisWert(float aenderung);
  void beeinflussteErholungBeduerfnisWert(float aenderung);
  void beeinflussteSpassBeduerfnisWert(float aenderung);
  void beeinflussteAbenteuerBeduerfnisWert(float aenderung);
  // Offers the guest to every advisor and every entertainer of the path system's factories.
  void guckeObEinflussDurchBerater();
  void guckeObEinflussDurchAnimation();
  // The need values raised by an attraction's satisfaction record when the guest leaves it.
  void befriedigeBeduerfnisWerte();
  static void befriedigeBeduerfnisWerte(TBeduerfnisse<float> & werte, const TBeduerfnisse<float> & befriedigung);
  // One decay tick of the need values.
  void aktualisiereBeduerfnisWerte();
  // Draws one of the two vacation lengths; or sets the end that many steps from now.
  void setzeUrlaubsDauer();
  void setzeUrlaubsDauer(int schritte);
  bool istUrlaubsZeitAbgelaufen() const;
  std::uint32_t getVerbleibendeUrlaubsZeit() const;
  // After a hotel was chosen with rating h.
  void initialisiereZufriedenheiten(float hotelBewertung);
  // 0 to 100: how well the building's demand levels (with advertising) meet the guest's.
  float ermittleAnspruchZufriedenheit(IGebaeude * gebaeude) const;
  // On entering an attraction.
  void aktualisiereZufriedenheiten();
  // The need values with the hotel satisfaction, averaged.
  float getGebaeudeZufriedenheit() const;
  // The four partial satisfactions weighted, truncated.
  int getZufriedenheit() const;
  // The comfort match of guest and building: 100, 50, 20 or -1.
  float ermittleKriteriumKomfort(const IGebaeude * gebaeude) const;

  // Paying and the stay in an attraction (called by the states).
  void betreteAttraktion();
  void verlasseAttraktion();
  // Runs the step of the current state.
  void entscheideDich();
  // Drops black-list entries whose time is up.
  void aktualisiereSchwarzeListe();
  bool istAufSchwarzerListe(IGebaeude & gebaeude);
  void setzeAufSchwarzeListe(IGebaeude & gebaeude);

  // The hotel's occupancy: one more on reserving, one less on checking out. Without a standing
  // hotel the vacation ends now. Reserving and checking out are announced to all.
  void reserviereDeinHotel();
  void checkeInDeinHotelEin();
  void checkeAusDeinemHotelAus();
  // Whether some building of the factory is this one (any of its layers); false for none.
  static bool existiertGebaeude(const IGebaeude * gebaeude);
  // A hotel or target that no longer stands is forgotten the first time one of these looks.
  bool existiertHotel();
  bool existiertAktuellesZielGebaeude();
  // The owner of the guest's hotel, whether or not it still stands.
  bool hatBesitzer() const;
  ISpieler * getBesitzer() const;

  // The hotel choice. A criterion is -1 when it rules the building out, else 0 to 100 (demands up
  // to 105 with advertising).
  float ermittleKriteriumEinzelnenAnspruch(int urlauberStufe, int gebaeudeStufe) const;
  float ermittleKriteriumAnsprueche(IGebaeude * gebaeude);
  float ermittleKriteriumEinzelnesBeduerfnis(float beduerfnis, float befriedigung) const;
  float ermittleKriteriumBeduerfnisseHotel(IGebaeude * gebaeude);
  float ermittleKriteriumBelegung(IGebaeude * gebaeude);
  float ermittleKriteriumRuf(IGebaeude * gebaeude);
  // Squared straight-line distance in fields between the guest's field and the building's.
  float bestimmeVogelFlugEntfernungQAD(IGebaeude * gebaeude);
  float ermittleKriteriumErreichbarkeit(IGebaeude * gebaeude);
  float ermittleHotelBewertung(IGebaeude * gebaeude);
  // The best-rated open hotel becomes the guest's (the earlier of equals); without one the pool
  // takes the guest back before his vacation. mcUFW_Erfolgreich or mcUFW_KeinHotelGefunden.
  // A hotel he could not walk into is passed over, as is one he gave up (black-listed): a guest at
  // the airport walks from the information office the bus takes him to, any other from where he
  // stands.
  int entscheideDichFuerEinHotel();
  bool kannHotelErreichen(IGebaeude & hotel);
  // Whether a guest who books the hotel walks into it from the office the bus sets him down at (the
  // hotel's office, getTIFuer), over the paths guests may use; empty without an office or its
  // guests' access, where the bus has nowhere to go.
  std::optional<bool> kannHotelVomBueroErreichen(IGebaeude & hotel);
  // A guest who finds no way to the hotel he booked gives the booking up: its bed is free again,
  // the statistics forget him, and the hotel is black-listed so that he does not choose it again.
  void gibDeineBuchungAuf();
  // A guest taken off the map for good while he still holds a booking (the path under him torn
  // away) frees its bed, or the hotel counts it booked for ever. A guest on his way home has checked
  // out already.
  void gibBettFrei();

  // The attraction choice: five favourites, reachability added, a lottery weighted toward the best;
  // black-listed buildings hold a place among the favourites but get no ticket.
  using TFavorit = std::pair<IGebaeude *, float>;
  using TFavoriten = std::list<TFavorit>;
  float ermittleKriteriumBeduerfnisseAttraktion(IGebaeude * gebaeude);
  float ermittleAttraktionBewertungOhneErreichbarkeit(IGebaeude * gebaeude);
  float ermittleAttraktionBewertungOhneErreichbarkeitUndSchliesseDasAktuelleGebaeudeAus(IGebaeude * gebaeude);
  static TFavoriten kuerzeAufFuenfFavoriten(const TFavoriten & liste);
  // The composite of the attraction drawn, or null.
  IGebaeude * entscheideDichFuerEineAttraktion();
  // An advisor's proposal: taken when it rates better than the current target. The target then.
  IGebaeude * entscheideDichZwischenAktuellemUndVergleichsGebaeude(IGebaeude * vergleich);
  // An entertainer's call on a guest walking to an attraction: he chooses afresh.
  void entscheideDichAufDemWegZurAttraktionFuerEineNeueAttraktion();
  void nehmeAktuellesZielInSchwarzeListeAuf();
  std::size_t getSchwarzeListenLaenge() const { return mSchwarzeListe.size(); }

  // Movement, stays and bus trips.
  void setzeZielGebaeude(IGebaeude & gebaeude);
  void geheZuGebaeude(IGebaeude * gebaeude);
  void geheZuAttraktion(IGebaeude * gebaeude);
  void geheZuDeinemHotel();
  // The information office of the guest's hotel, else the factory's first open one; null when there
  // is none.
  IGebaeude * getTI();
  // The office the guest would take the bus to with that hotel (null: without hotel).
  IGebaeude * getTIFuer(IGebaeude * hotel);
  void geheZurTI();
  void setzeZeitpunktAnDemDerUrlauberInSeinHotelWill();
  bool istZeitpunktErreichtAnDemDerUrlauberInSeinHotelWill() const;
  void setzeAufenthaltszeitImGebaeude();
  bool istAufenthaltsZeitImGebaeudeAbgelaufen() const;
  void halteDichImGebaeudeAuf();
  // The hotel, an attraction or the airport (null when the game has none).
  IGebaeude * entscheideDichFuerEinNeuesZiel();
  void entscheideDichFuerEinNeuesZielUndGeheDortHin();
  // False when no bus could be had (no office, or no bus source at the start).
  bool steigeInBusVonFlughafenZuTI();
  bool steigeInBusZumFlughafen();
  bool steigeAusBusAus();
  bool istBusAngekommen() const;
  const CBus * getBus() const { return mpBus; }
  void verlasseDasUrlaubsgebiet();
  bool verlaesstDasUrlaubsgebiet() const { return mVerlaesstDasUrlaubsgebiet; }
  // Without path or bus out of the resort: moved to the airport at once, leaving, waiting there.
  void verlasseDasUrlaubsgebietSofort();
  // What the current state says.
  bool istImBus() const;
  bool istInEinemGebaeude() const;
  bool istAufDemWegZuEinerAttraktion() const;
  bool istMitDemBusAufDemWegZumEinchecken() const;
  bool istAufDemWegZumFlughafen() const;
  bool istAufDemFlughafenUndWartetAufFlieger() const;
  // The states change a guest's state through this.
  void aendereZustand(AUrlauberZustand * zustand) { mpZustand = zustand; }

  // How long a building stays on the black list, in steps.
  static constexpr std::uint32_t mcUrlauberSchwarzeListeVerweilZeit = 3000;

  // The guest's choices set these; tests and loading too.
  void setHotel(IGebaeude * hotel) { mpHotel = hotel; }
  void setEingecheckt(bool eingecheckt) { mEingecheckt = eingecheckt; }
  void setAktuellesZielGebaeude(IGebaeude * gebaeude) { mpAktuellesZielGebaeude = gebaeude; }

  static void anmeldenAnVeraenderungBeduerfnisWerte(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungBeduerfnisWerte(TVerbindung * verbindung);
  static void anmeldenAnVeraenderungZufriedenheit(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungZufriedenheit(TVerbindung * verbindung);
  static void anmeldenAnVeraenderungKonto(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungKonto(TVerbindung * verbindung);
  static void anmeldenAnVeraenderungUrlaubsTage(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungUrlaubsTage(TVerbindung * verbindung);
  static void anmeldenAnVeraenderungHotel(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungHotel(TVerbindung * verbindung);
  static void anmeldenAnVeraenderungAktuellesZielGebaeude(TVerbindung * verbindung);
  static void abmeldenVonVeraenderungAktuellesZielGebaeude(TVerbindung * verbindung);
  static void anmeldenAnFaengtAnInEinemGebaeudeZuSein(TVerbindung * verbindung);
  static void abmeldenVonFaengtAnInEinemGebaeudeZuSein(TVerbindung * verbindung);
  static void anmeldenAnFaengtAnUnterwegsZuSein(TVerbindung * verbindung);
  static void abmeldenVonFaengtAnUnterwegsZuSein(TVerbindung * verbindung);
  static void anmeldenAnChecktAus(TVerbindung * verbindung);
  static void abmeldenVonChecktAus(TVerbindung * verbindung);
  static void anmeldenAnZerstoerung(TVerbindung * verbindung);
  static void abmeldenVonZerstoerung(TVerbindung * verbindung);
  static void anmeldenAnFuerEinHotelEntschieden(TVerbindung * verbindung);
  static void abmeldenVonFuerEinHotelEntschieden(TVerbindung * verbindung);

protected:
  void aendereZustandZuWarten() override;
  void setzeBeduerfnisWerte(const TBeduerfnisse<float> & werte);
  void setzeBeduerfnisHunger(float wert);
  void setzeBeduerfnisSport(float wert);
  void setzeBeduerfnisErholung(float wert);
  void setzeBeduerfnisSpass(float wert);
  void setzeBeduerfnisAbenteuer(float wert);
  void begrenzeBeduerfnisWerteUndLoeseEreignisAus();

private:
  friend class AUrlauberZustand;
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauber & urlauber);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauber & urlauber);

  enum EUrlauberEreignis
  {
    EVeraenderungBeduerfnisWerte,
    EVeraenderungZufriedenheit,
    EVeraenderungKonto,
    EVeraenderungUrlaubsTage,
    EVeraenderungHotel,
    EVeraenderungAktuellesZielGebaeude,
    EFaengtAnInEinemGebaeudeZuSein,
    EFaengtAnUnterwegsZuSein,
    EChecktAus,
    EZerstoerung,
    EFuerEinHotelEntschieden,
    EAnzahlUrlauberEreignisse
  };
  static CEreignis1<CUrlauber *> & ereignis(EUrlauberEreignis welches);
  void loeseAus(EUrlauberEreignis welches) { ereignis(welches).feuern(this); }

  static TRegistrierung<CUrlauber> & alleUrlauber();
  static IFabrik *& fabrikZeiger();

  // Enters the guest under its identity unless that is taken, and binds references waiting for it.
  void registriere();
  // Phase 0: first called in the next step.
  void initialisiereAktualisierungsTakt(std::uint32_t phase = 0);
  void abonniereEreignisse();
  void sucheFlughafen();
  void initialisiereAnsprueche();
  void initialisiereAnspruchGewichtungen();
  void initialisiereBeduerfnisse();
  void initialisiereBeduerfnisGewichtungen();
  void setzeBeduerfnis(int beduerfnis, float wert);
  // A percentage chance: r mod (100 / p) is 0. The chance lies in 1 to 100 (the constants are
  // checked when read).
  static bool ziehe(const char * strom, int prozent);

  void wennAktualisierungsTakt();
  void wennNeuerTag();
  void wennGebaeudeZerstoertWird(IGebaeude & gebaeude);
  void bezahle(IGebaeude & gebaeude);
  void bezahleAttraktion();
  // The pool takes a guest back once, whatever way he leaves.
  void kehreInDenPoolZurueck(bool vorDemUrlaub);
  // The building being recycled right now, which no choice may take.
  bool istVerschwindend(const IGebaeude * gebaeude) const;
  // Every core building's composite in the factory's order, less the one being recycled.
  template <class TFunktion>
  void fuerAlleGebaeude(TFunktion funktion);
  bool steigeInBus(IGebaeude * start, IGebaeude * ziel);

  IGebaeude * mpLeeresGebaeude = nullptr; // always null; the save text carries it
  IGebaeude * mpVerschwindendesGebaeude = nullptr; // while a recycling is announced
  CGeld mKonto;
  std::string mName;
  CUrlauberID mUrlauberID;
  std::map<IGebaeude *, std::uint32_t> mSchwarzeListe; // composite -> step until which it is listed
  TAnsprueche<int> mAnsprueche;                        // 0 to 5
  TBeduerfnisse<float> mBeduerfnisse;                  // levels 0 to 5
  float mHotelZufriedenheit = 0.0f;
  float mAnspruchZufriedenheit = 0.0f;   // 0 to 100
  float mWeltenZufriedenheit = 0.0f;     // 0 to 100
  float mQualitaetsZufriedenheit = 0.0f;
  TBeduerfnisse<float> mBeduerfnisWerte; // 0 to 100: how well each need is met
  const CUrlauberTyp * mpUrlauberTyp = nullptr;
  IGebaeude * mpHotel = nullptr;
  IGebaeude * mpFlughafen = nullptr;
  IGebaeude * mpAktuellesZielGebaeude = nullptr;
  CBus * mpBus = nullptr;
  std::uint32_t mAufenthaltsEndeImGebaeude = 0;
  std::uint32_t mZeitpunktInsHotel = 0;
  std::uint32_t mUrlaubsEnde = 0;
  std::uint32_t mLetzteBeduerfnisAktualisierung = 0; // 0: no decay measured yet
  std::uint32_t mAnkunftsZeit = 0;
  bool mEingecheckt = false;
  TAnsprueche<float> mAnspruchGewichtungen;
  float mAnspruchGewichtungsSumme = 0.0f;
  float mBeduerfnisGewichtungsSumme = 0.0f;
  TBeduerfnisse<float> mBeduerfnisGewichtungen;
  bool mVerlaesstDasUrlaubsgebiet = false;
  bool mUnterwegs = true;
  bool mImPoolZurueck = false; // not saved: a loaded guest on his way out counts as returned
  AUrlauberZustand * mpZustand = nullptr; // shared state object, never owned
  std::unique_ptr<CEreignisBehandler0<CUrlauber>> mpAktualisierungsTaktBehandler;
  std::unique_ptr<CEreignisBehandler0<CUrlauber>> mpNeuerTagBehandler;
  std::unique_ptr<CEreignisBehandler1<CUrlauber, IGebaeude &>> mpGebaeudeRecycledBehandler;
};

// The save text: the moving-object part, then the guest's members in a fixed order.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauber & urlauber);
// Reads the guest's part after the moving-object part. Stops at the first failed read, leaving the
// stream failed.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauber & urlauber);
// A reference: the identity and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauber * urlauber);
// An identity; the registered guest of it, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauber *& urlauber);
