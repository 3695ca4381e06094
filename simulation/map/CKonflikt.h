#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/KKonflikt.h"
#include "simulation/core/KSpieler.h"
#include "simulation/core/KStatistik.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <set>
#include <string>

class IGebaeude;
class ISpieler;

// Two information offices of different players whose catchment areas overlap. The office placed
// last is the attacker, the other the defender; the fields in both areas are the conflict fields,
// computed once when the conflict arises. A conflict lasts until one of its offices goes.
//
// The live conflicts are owned by one class-wide list: only the static operations below start a
// conflict (appended, then announced) or end one (taken out, announced while still whole, then
// destroyed). A CKonflikt made directly is a plain value that no list or listener knows of.
class NORVELT_API CKonflikt : public ASimulationsKlientIntern, public KSpieler, public KStatistik, public KKonflikt
{
public:
  using TKonfliktFelder = std::set<CKoordinate>;
  // In order of creation.
  using TListe = std::list<std::unique_ptr<CKonflikt>>;
  using TVerbindung = CEreignisVerbindung1<CKonflikt *>;

  // Computes the conflict fields on the simulation's map.
  CKonflikt(IGebaeude & angreifer, IGebaeude & verteidiger);
  CKonflikt(const CKonflikt & anderer);
  // Reads one record.
  explicit CKonflikt(std::istream & ein);
  CKonflikt & operator=(const CKonflikt & anderer);
  ~CKonflikt() override;

  TKonfliktFelder getKonfliktFelder() const { return mKonfliktFelder; }
  const IGebaeude * getAngreiferTI() const { return mpAngreiferTI; }
  const IGebaeude * getVerteidigerTI() const { return mpVerteidigerTI; }
  bool istKonfliktFeld(const CKoordinate & feld) const { return mKonfliktFelder.count(feld) > 0; }
  bool istLokalerSpielerBeteiligt() const;

  // Called right after a building was placed: an information office near offices of other players
  // starts one conflict with each of them.
  static void erstelleEventuellKonflikt(IGebaeude & gebaeude);
  // Called when a building goes: every conflict of an information office ends with it.
  static void beendeEventuellKonflikt(const IGebaeude & gebaeude);
  static bool istKonfliktFeldEinesBeliebigenKonflikts(const CKoordinate & feld);
  static bool istSpielerAnKonfliktBeteiligt(const ISpieler * spieler);
  // Over all conflicts of the office; a field in two of them counts twice.
  static int getAnzahlKonfliktFelderAllerKonflikte(IGebaeude & gebaeude);
  // What an information office of the player placed at the field would start: the fields it would
  // share with other players' offices, and their number over all those conflicts, counted as
  // getAnzahlKonfliktFelderAllerKonflikte will count them (a field shared with two offices twice).
  struct SVorschau
  {
    TKonfliktFelder felder;
    int anzahl = 0;
  };
  static SVorschau getVorschau(const ISpieler & spieler, const CKoordinate & feld);
  static const TListe & getListe();
  // Ends every conflict, first to last; each end tells the listeners.
  static void loescheAlleKonflikte();
  // The same at the end of a game.
  static void deinitialisiere();
  static void speicherAlleKonflikte(std::ostream & aus);
  // Adds the conflicts of a block to the list. A block cut short ends where the text ends; a record
  // that names an office which does not exist is logged and left out.
  static void ladeAlleKonflikte(std::istream & ein);

  static void anmeldenAnEreignisNeuerKonflikt(TVerbindung * verbindung);
  static void abmeldenVonEreignisNeuerKonflikt(TVerbindung * verbindung);
  static void anmeldenAnEreignisKonfliktBeendet(TVerbindung * verbindung);
  static void abmeldenVonEreignisKonfliktBeendet(TVerbindung * verbindung);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKonflikt & konflikt);

private:
  CKonflikt(const TKonfliktFelder & felder, const IGebaeude & angreifer, const IGebaeude & verteidiger);

  // Within twice the catchment radius of each other, the border included.
  static bool habenTIsKonfliktMiteinander(const IGebaeude & a, const IGebaeude & b);
  static bool liegenInKonfliktReichweite(const CKoordinate & a, const CKoordinate & b);
  // Whether the owner of the office counts the field to the office's catchment area.
  static bool liegtImEinzugsgebiet(const CKoordinate & feld, const IGebaeude & ti);
  static bool leseDatensatz(std::istream & ein, TKonfliktFelder & felder, const IGebaeude *& angreifer,
                            const IGebaeude *& verteidiger);
  static CEreignis1<CKonflikt *> & ereignisNeuerKonflikt();
  static CEreignis1<CKonflikt *> & ereignisKonfliktBeendet();
  static TListe & liste();
  // The one way in and the one way out of the list.
  static void beginne(std::unique_ptr<CKonflikt> konflikt, const std::string & anlass);
  static void beende(TListe::iterator eintrag);
  static void debugout(const std::string & anlass);

  TKonfliktFelder mKonfliktFelder;
  const IGebaeude * mpAngreiferTI = nullptr;
  const IGebaeude * mpVerteidigerTI = nullptr;
};

// "{ ", each field and " ", " }", " ", the attacker, " ", the defender, " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKonflikt & konflikt);
NORVELT_API std::istream & operator>>(std::istream & ein, CKonflikt & konflikt);
