#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/staff/CAngestelltenID.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>

class AStatistikWertEinzelnerAngestellter;
class CAngestellterTyp;
class IFabrik;
class IGebaeude;
class ISpieler;

// The base of every employee a player hires: entertainer, builder, advisor and spy. An employee is
// a moving object on the staff footpaths; the base adds the employer, the staff type, an employee
// identity with a registry, the display name, the action texts the windows show, the work edge,
// the out-of-action state a spy can impose, dismissal and the static events the windows, the
// players and the computer opponents follow. The kinds run their own state machines on top.
//
// The action picture is kept as a key below the in-game menu folder ("%Ingamemenue%"): a save names
// only that key, so a picture path read from a save can never point anywhere else.
class NORVELT_API CAngestellter : public CMobil, public KAngestellte
{
public:
  CAngestellter & operator=(const CAngestellter &) = delete;
  // Fires msAngestellterZerstoertSich, leaves the employer and the registry. A copy leaves neither
  // the pool nor the registry entry of its original, and gives back none of its edges.
  ~CAngestellter() override;

  const CID & getAngestelltenID() const { return mAngestelltenID; }
  const std::string & getName() const { return mName.getText(); }
  // The staff type's name: the kind name.
  const std::string & getTypNamen() const;
  const CAngestellterTyp & getAngestelltenTyp() const { return *mpAngestelltenTyp; }
  bool hatAngestelltenTyp() const { return mpAngestelltenTyp != nullptr; }
  // Equal names and equal type names.
  bool operator==(const CAngestellter & anderer) const;
  CFloatVektor2D getAbsolutePixelKoordinate() const;
  // The product identity and a blank.
  void serialisiereNach(std::ostream & aus) const;

  // Null for an identity no live employee has.
  static CAngestellter * getAngestellter(const CID & id);
  // The first employee in registry order that stands on the field, or null.
  static CAngestellter * getAngestellter(const CKoordinate & feld);
  // The two loops he holds (null for none); each is his alone, in an Arbeit list of his graph.
  const CWegeKante * findeArbeitsKante() const { return mArbeitsKante.get(); }
  const CWegeKante * findeAusserGefechtKante() const { return mAusserGefechtKante.get(); }
  static const TIDMap<CAngestellter> & getAngestelltenListe() { return alleAngestellten(); }
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  static IFabrik & getFabrik() { return *fabrikZeiger(); }

  ISpieler * getArbeitgeber() { return mpArbeitgeber; }
  const ISpieler * getArbeitgeberConst() const { return mpArbeitgeber; }
  bool hatArbeitgeber() const { return mpArbeitgeber != nullptr; }
  // Fires mArbeitgeberWechselt when the employer changes.
  void setArbeitgeber(ISpieler * arbeitgeber);

  bool istFrei() const { return istWartend(); }
  bool istArbeitend() const { return mIstArbeitend; }
  bool istFluechtend() const { return mIstFluechtend; }
  void setIstFluechtend(bool fluechtend) { mIstFluechtend = fluechtend; }
  virtual bool istAusserGefechtGesetzt() const;
  // Out of action for that many steps from now; 0 ends it at once.
  void setzeAusserGefecht(std::uint32_t dauer);
  virtual bool kannAktionAbbrechen() const { return !istAusserGefechtGesetzt(); }
  // Whether a staff path leads from where he stands to the field (a node on it), or to a path beside
  // the building, where staff walk up to it. Only a target that staff paths touch is judged: one who
  // stands on no path node yet, a target no staff path touches, or a game without a path system
  // gives true, and the order goes as it always went.
  bool kannZielFeldErreichen(const CKoordinate & feld) const;
  bool kannZielGebaeudeErreichen(const IGebaeude & gebaeude) const;
  // The same for another person of the staff, where that one stands now.
  bool kannZielPersonErreichen(const CAngestellter & ziel) const;

  // Starts waiting and fires msEreignisFaengtAnZuWarten.
  void wartenBeginnen() override;
  bool istRecycleWillig() const override { return !hatArbeitgeber(); }
  const CAussehen & getKfzAussehen() const override;
  void teleportiereZumFlughafen() override;
  void setZiel(const IGebaeude & gebaeude) override;
  void setZiel(const CWegeKnoten & knoten) override;
  // Ignored while out of action.
  void setZiel(const CKoordinate & feld) override;
  void wennAngekommen() override;

  // The node of the sink a leaving employee walks to, or null.
  virtual const CWegeKnoten * getAngestelltenSenkeWegeKnoten() = 0;
  virtual CKoordinate getKoordinatenVonAngesteltenSenke() const = 0;
  virtual void aktuallisiereAnzahlDerFreienAngestellten() = 0;
  virtual void schickeZuKoordinate(const CKoordinate & feld) = 0;
  virtual bool istAmWarten() const = 0;
  virtual const std::string & getZustandsBeschreibung() const = 0;
  virtual std::string getAngeklicktWerdenSoundName() const = 0;
  // The employee's own week-by-week record of being active, on the way or waiting.
  virtual const AStatistikWertEinzelnerAngestellter & getStatistik() const = 0;
  // Leaves the employer and walks to the kind's sink; the kinds then enter their dismissed state.
  virtual void entlasse();
  virtual void brecheAktionAb() = 0;
  virtual bool istBauarbeiter() { return false; }
  virtual bool istAnimateur() { return false; }
  virtual bool istBerater() { return false; }
  virtual bool istSpion() { return false; }

  // Leaves the employer's pool and loses the employer; nothing without an employer.
  void entferneAusPool();
  void geheZurSenke();
  // The employer's nearest information office; null without employer or office.
  IGebaeude * getNaechsteEigeneTI();
  // Walks to that office, or is dismissed when there is none.
  void geheZurNaechstenEigenenTIOderWerdeEntlassen();

  void setAktionsText(const CText & text) { mAktionsText = {text}; }
  void setAktionsText(const std::list<CText> & text) { mAktionsText = text; }
  // The keys' translations joined without separator.
  std::wstring getAktionsText() const;
  const std::list<CText> & getAktionsTextSchluessel() const { return mAktionsText; }
  // A picture in the in-game menu folder ("%Ingamemenue%" and a relative path), or a building
  // type's name (letters, digits and '_', as the builder shows the type he builds); any other name
  // is logged and leaves no picture.
  void setAktionsBildDateiName(const CText & name);
  // "%Ingamemenue%" and the key, a building type's name, or empty.
  const std::string & getAktionsBildDateiName() const { return mAktionsBildDateiName.getText(); }
  // Whether a key names a file inside the in-game menu folder: a relative path of letters, digits,
  // "_", "-", "." and "/", with no ".." part.
  static bool istZulaessigerBildSchluessel(const std::string & schluessel);

  using TVerbindungArbeitgeber = CEreignisVerbindung2<CAngestellter *, ISpieler *>;
  using TVerbindungAngestellter = CEreignisVerbindung1<CAngestellter *>;
  using TVerbindungFortschritt = CEreignisVerbindung2<CAngestellter *, int>;
  using TVerbindungGeld = CEreignisVerbindung2<const CAngestellter &, std::uint32_t>;
  using TVerbindungGeldAusgabe = TVerbindungGeld;
  using TVerbindungArbeitgeberWechselt = TVerbindungArbeitgeber;
  static void anmeldenAnArbeitgeberWechselt(TVerbindungArbeitgeber * v) { arbeitgeberWechselt().anmelden(v); }
  static void abmeldenVonArbeitgeberWechselt(TVerbindungArbeitgeber * v) { arbeitgeberWechselt().abmelden(v); }
  static void anmeldenAnAngestellterZerstoertSich(TVerbindungAngestellter * v) { zerstoertSich().anmelden(v); }
  static void abmeldenVonAngestellterZerstoertSich(TVerbindungAngestellter * v) { zerstoertSich().abmelden(v); }
  static void anmeldenAnAenderungZustand(TVerbindungAngestellter * v) { aenderungZustand().anmelden(v); }
  static void abmeldenVonAenderungZustand(TVerbindungAngestellter * v) { aenderungZustand().abmelden(v); }
  static void anmeldenAnAngestellterFaengtAnZuWarten(TVerbindungAngestellter * v) { faengtAnZuWarten().anmelden(v); }
  static void abmeldenVonAngestellterFaengtAnZuWarten(TVerbindungAngestellter * v) { faengtAnZuWarten().abmelden(v); }
  static void anmeldenAnFortschrittBeimArbeitenAendernSich(TVerbindungFortschritt * v) { fortschritt().anmelden(v); }
  static void abmeldenVonFortschrittBeimArbeitenAendernSich(TVerbindungFortschritt * v) { fortschritt().abmelden(v); }
  static void anmeldenAnEreignisGeldAusgabeAngestellter(TVerbindungGeld * v) { geldAusgabe().anmelden(v); }
  static void abmeldenVonEreignisGeldAusgabeAngestellter(TVerbindungGeld * v) { geldAusgabe().abmelden(v); }
  static void ausloesenVonEreignisGeldAusgabeAngestellter(CAngestellter & angestellter, std::uint32_t betrag)
  {
    geldAusgabe().feuern(angestellter, betrag);
  }

  // The save form (see the source for the field order); reading leaves a type that names nothing
  // empty.
  void schreibeAngestellten(std::ostream & aus) const;
  void leseAngestellten(std::istream & ein);

protected:
  // A new employee of the type on the staff footpaths, called "einer von den " and the type's name.
  explicit CAngestellter(const CAngestellterTyp & typ);
  // The moving object's save form, then the employee's.
  explicit CAngestellter(std::istream & ein);
  // For the kinds' copies: the same identity, name, type, employer, action texts, working flag and
  // work edge; the copy is neither registered nor subscribed to the water level, and it stays
  // outside its employer's pool.
  CAngestellter(const CAngestellter & anderer);

  static CEreignis1<CAngestellter *> & zerstoertSich();
  static CEreignis1<CAngestellter *> & aenderungZustand();
  static CEreignis2<CAngestellter *, int> & fortschritt();
  // Announces once more that this employee waits (a kind re-entering its waiting state).
  void loeseAusFaengtAnZuWarten() { faengtAnZuWarten().feuern(this); }

  bool hatGeradeArbeitenBeendet() const { return mHatGeradeArbeitenBeendet; }
  // The first node next to the building: on the staff footpaths (the look becomes the walking
  // look), else on the roads (the look becomes the car look); null, the look unchanged, when none.
  CWegeKnoten * getKnotenVorGebaeude(const IGebaeude & gebaeude, const CAussehen ** aussehen);
  CWegeKnoten * getKnotenVorGebaeude(const IGebaeude & gebaeude);
  void setArbeitsKante(CWegeKante * kante);
  CWegeKante & getArbeitsKante() { return *mArbeitsKante; }
  bool hatArbeitsKante() const { return mArbeitsKante.get() != nullptr; }
  void deleteArbeitsKante();
  void machArbeitsAnimation();
  void geheAufAusserGefechtKante();
  void verlasseAusserGefechtKante();
  // Non-spies standing on a field whose water level changed go to an office or are dismissed.
  void wennAenderungWasserstand(const CKoordinate & feld);

  bool mIstArbeitend = false;
  bool mHatGeradeArbeitenBeendet = false;

private:
  bool istMobilImunGegenFluten() const override { return istAusserGefechtGesetzt(); }
  std::uint32_t getVerbleibendeAusserGefechtZeit() const;
  void meldeAnWasserstand();

  static TIDMap<CAngestellter> & alleAngestellten();
  static IFabrik *& fabrikZeiger();
  static CEreignis2<CAngestellter *, ISpieler *> & arbeitgeberWechselt();
  static CEreignis1<CAngestellter *> & faengtAnZuWarten();
  static CEreignis2<const CAngestellter &, std::uint32_t> & geldAusgabe();
  void meldeAn();

  CText mName;
  CKantenReferenz mAusserGefechtKante;   // the work loop while out of action
  std::uint32_t mAusserGefechtBis = 0;   // the step up to which the employee is out of action
  bool mIstFluechtend = false;
  ISpieler * mpArbeitgeber = nullptr;    // not owned
  const CAngestellterTyp * mpAngestelltenTyp = nullptr; // not owned
  CAngestelltenID mAngestelltenID;
  std::list<CText> mAktionsText;         // translation keys, shown joined
  CText mAktionsBildDateiName;           // "%Ingamemenue%" and a checked key, or empty
  CKantenReferenz mArbeitsKante;
  std::unique_ptr<CEreignisVerbindung1<const CKoordinate &>> mpWasserstandVerbindung;
  bool mIstKopie = false; // made by the copy constructor: owns no edge and no pool place
};

// Mobile record, identity, name, type, employer, the flags just-finished, working, fleeing, the
// work edge, the out-of-action edge, the out-of-action end, the action picture.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestellter & angestellter);
NORVELT_API std::istream & operator>>(std::istream & ein, CAngestellter & angestellter);
// A reference: the identity, a blank and one more blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestellter * angestellter);
// An identity (raises the counter): the live employee of it, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CAngestellter *& angestellter);
