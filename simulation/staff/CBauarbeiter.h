#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/staff/TAngestellterArt.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ABauarbeiterZustand;
class CAbrissstelle;
class CAngestellterTyp;
class CBauFlaeche;
class CBaustelle;
class CKonflikt;
class CWegeKnoten;
class IGebaeude;
template <class T>
class CEreignisVerbindung1;

// The only value setJob takes: a builder has no jobs beyond his two orders.
enum TBauarbeiterJobs : int
{
  KeinBauarbeiterJob = 0,
};

// A builder: the staff member who carries out a player's construction and demolition orders. A
// construction order sends him to a construction site; there he walks his work edge again and
// again, each walk taking as many build steps off the site as the edge is long, and when no step is
// left he leaves and the finished building replaces the site. A demolition order sends him to a
// building; once he waits in front of it he works inside for the stay time of its type (the
// building is shut down meanwhile), the building then becomes a demolition site, and he waits
// beside it until its countdown has run out and removes it.
//
// Terrain, road, tree and ground orders do not move him: their commands change the map at once and
// book the price as money he spent. His behaviour between orders is the state machine of
// ABauarbeiterZustand; every arrival at a node goes to the current state.
//
// References to a site, a demolition site or a building may outlive their objects (another builder
// finishes the site, an immediate demolition takes the building): each use checks them first.
class NORVELT_API CBauarbeiter : public TAngestellterArt<CBauarbeiter, CBauarbeiterID>
{
public:
  // A new builder of the type, waiting, without order.
  explicit CBauarbeiter(const CAngestellterTyp & typ);
  // The staff member's record, then the builder's own; joins its employer's pool.
  explicit CBauarbeiter(std::istream & ein);
  CBauarbeiter(const CBauarbeiter &) = delete;
  CBauarbeiter & operator=(const CBauarbeiter &) = delete;
  // Removes a demolition site he still holds.
  ~CBauarbeiter() override;

  const CBauarbeiterID & getBauarbeiterID() const { return getArtID(); }
  // Null when no live builder has that identity.
  static CBauarbeiter * getBauarbeiter(const CBauarbeiterID & id) { return finde(id); }
  static const TRegistrierung<CBauarbeiter> & getAlleBauarbeiter() { return getAlle(); }
  // A game's teardown, before anything is freed: every builder lets go of his construction site,
  // demolition site and building unvisited. The sites' and buildings' own lists free them.
  static void loeseAlleVonIhrenStellen();

  // Orders. Both are ignored while he holds a demolition site; a demolition order also for the
  // building he already has, or one another builder is to demolish.
  void geheZuBaustelle(CBaustelle & baustelle);
  void geheZuAbzureissendenGebaeude(IGebaeude & gebaeude);
  using CAngestellter::setZiel;
  // Walks to the field to wait there; interrupts building and drops the site. Ignored while he
  // holds a demolition site.
  void setZiel(const CKoordinate & ziel) override;
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  void brecheAktionAb() override;
  void entlasse() override;
  virtual void setJob(TBauarbeiterJobs, IGebaeude *) {}
  void wennAngekommen() override;

  // Queries. The getters are valid only while the matching hat... is true.
  bool hatBaustelle() const;
  bool hatAbrissstelle() const { return mpAbrissstelle != nullptr; }
  bool hatAbzureissendesGebaeude() const { return mpAbzureissendesGebaeude != nullptr; }
  CBaustelle & getBaustelle() const { return *mpBaustelle; }
  CAbrissstelle & getAbrissstelle() const { return *mpAbrissstelle; }
  IGebaeude & getAbzureissendesGebaeude() const { return *mpAbzureissendesGebaeude; }
  std::uint32_t getAbrissEnde() const { return mAbrissEnde; }
  // The building to demolish answers that it may be demolished.
  bool kannAbreissenBeginnen() const;
  // Exclusive orders, over all builders in registry order; the null building passes.
  bool keinAndererBauarbeiterReisstDiesesGebaeudeAb(const IGebaeude & gebaeude) const;
  bool keinAndererBauarbeiterBautAnDerBaustelle(const IGebaeude & gebaeude) const;
  static bool keinBauarbeiterReisstDiesesGebaeudeAb(const IGebaeude & gebaeude);
  // Building or demolishing inside a building.
  bool istInGebaeude() const;
  // Whether he can walk from where he stands to a path beside the area, where a site there would
  // have its entrance. A builder who stands on no path node yet is not judged (true).
  bool kannBauFlaecheErreichen(const CBauFlaeche & flaeche) const;
  // Whether flooded tubes alone keep him from it: he could walk there were they dry.
  bool wirdVonFlutAbgeschnitten(const CBauFlaeche & flaeche) const;
  // On the way to his site, but no route leads there: he stands and waits.
  bool findetKeinenWegZurBaustelle() const;

  bool istAufDemWegZumWarten() const;
  bool istAmWarten() const override;
  bool istAufDemWegZumGebaeudeBauen() const;
  bool istAufDemWegVomGebaeudeBauen() const;
  bool istAufDemWegZumGebaeudeAbreissen() const;
  bool istAufDemWegVomGebaeudeAbreissen() const;
  bool istAmGebaeudeBauen() const;
  bool istAmGebaeudeAbreissen() const;
  bool istEntlassen() const;
  const ABauarbeiterZustand & getZustand() const { return *mpZustand; }
  const std::string & getZustandsBeschreibung() const override;
  bool kannAktionAbbrechen() const override;
  std::string getAngeklicktWerdenSoundName() const override { return "BauarbeiterAnklicken"; }
  bool istBauarbeiter() override { return true; }

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;

  // The work, run by the states.
  bool istGeradeAnBaustelleAngekommen() const;
  bool istAufBaustelle() const;
  bool liegtBaustelleBrach() const;
  bool istBaustelleFertig() const;
  // The name of the type the site is to become; empty without site.
  const std::string & getBaustellenTypName() const;
  void beginneBauArbeiten();
  void weiterBauen();
  void beendeBauArbeiten();
  // Targets the exit node and drops the site: somebody else works there.
  void geheVorBaustelle();
  void wechselBaustelleMitGebaeudeAus();
  void beginneAbrissArbeiten();
  void weiterAbreissen();
  void beendeAbrissArbeiten();
  bool istZeitImAbzureissendenGebaeudeAbgelaufen() const;
  // 0 to 100 while demolishing.
  int getFortschrittAbreissen() const;
  // The demolition site's countdown is over; also when the site is gone (a save does not keep it).
  bool istGebaeudeAbgerissen() const;
  void reisseAbrissstelleAb();
  // The node a builder leaving a site or building heads for; null when there is none.
  CWegeKnoten * getAusgangsKnoten() const;

  // The save record after the staff member's: identity, site, demolition site, building to
  // demolish, end of the demolition work, state, reserved number.
  void schreibeBauarbeiter(std::ostream & aus) const;
  void leseBauarbeiter(std::istream & ein);

protected:
  void aendereZustandZuWarten() override;

private:
  friend class ABauarbeiterZustand;

  // Exit action of the old state, the pointer, picture and text, the change event, entry action.
  void aendereBauarbeiterZustand(ABauarbeiterZustand * neu, const CText & aktionsText, const CText & bildName);
  void aendereBauarbeiterZustand(ABauarbeiterZustand * neu, const std::list<CText> & aktionsText,
                                 const CText & bildName);
  void entscheideDich();
  // The staff path nodes on the fields along the area's sides, where a site there has its entrance.
  std::vector<const CWegeKnoten *> getKnotenAmRand(const CBauFlaeche & flaeche) const;
  // On the way to a site without a route there, the action text says so, and again when a route
  // is found; the walk itself keeps trying (an unreachable target is black-listed only a while).
  void meldeWegZurBaustelle();
  // Sent elsewhere while on the way (water on his field sends staff to the office), he waits at
  // that target with his order still held: the site becomes his target again.
  void nimmBaustelleWiederAlsZiel();
  // A site that a builder holding it finds no way to cannot be walked to for its demolition either:
  // nothing of the building stands yet, so it is cleared at once, without a demolition site, and its
  // builders are free. False (nothing done) for any other building.
  bool raeumeBaustelleOhneWeg(IGebaeude & gebaeude);
  void wennAngekommenVomAngestellten();
  void wennNeuerKonflikt(CKonflikt * konflikt);
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);
  void unterbrecheBauArbeiten();
  void wechselGebaeudeMitAbrissstelleAus();
  void legeAbzureissendesGebaeudeStill();
  void newArbeitsKanteAn(CWegeKnoten * knoten, const std::string & schienenAnfang);
  // Clears the three references and the demolition end; a demolition site still counting down is
  // left to remove itself.
  void vergissAuftraege();
  void setzeBaustelle(CBaustelle * baustelle);
  void verbinde();
  static std::uint32_t jetzt();

  CBaustelle * mpBaustelle = nullptr;              // not owned; checked against the live sites
  std::string mBaustellenIDText;                   // the identity of mpBaustelle when it was set
  CAbrissstelle * mpAbrissstelle = nullptr;        // not owned; he removes it
  IGebaeude * mpAbzureissendesGebaeude = nullptr;  // not owned; cleared when the factory recycles it
  std::uint32_t mAbrissEnde = 0;                   // simulation step at which the work inside ends
  ABauarbeiterZustand * mpZustand;                 // one of the singletons, never null
  std::int32_t mReserviert = 0;                    // only carried through the save
  std::unique_ptr<CEreignisVerbindung1<CKonflikt *>> mpKonfliktVerbindung;
  std::unique_ptr<CEreignisVerbindung1<IGebaeude &>> mpRecycleVerbindung;
};

// The staff member's record, then the builder's own.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter);
// The staff member's record and the builder's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter);
// A builder in command texts: the identity text and one blank; "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter);
// Reads a builder identity (raising the counter): "#0" gives none; an identity of no living builder
// is logged, gives none and fails the stream, so that a command naming him is refused.
NORVELT_API std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter);
