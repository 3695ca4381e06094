#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/staff/ASpionJob.h"
#include "simulation/staff/TSpionJobs.h"

#include <iosfwd>
#include <map>
#include <string>

class CAngestellter;
class CBaustelle;
class CSchleuse;
class IGebaeude;

// The nine spy jobs. Each class has a public constructor with the spy and the target, a private one
// for its prototype, and its registered job name; the nine live in one file because nothing but the
// spy and the spy commands use them.

// Having no order: goes nowhere, costs nothing, does nothing.
class NORVELT_API CSPJKeinJob : public ASpionJob
{
public:
  explicit CSPJKeinJob(CSpion & spion);
  CSPJKeinJob(const CSPJKeinJob &) = default;
  static CSPJKeinJob & getExemplar();

  bool istKeinJob() const override { return true; }
  ASpionJob * clone() const override { return new CSPJKeinJob(*this); }
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  void geheZuArbeitsstaette() override {}

protected:
  void beiJobAnfang() override {}
  void beiJobEnde() override {}
  void beiJobUnterbrechung() override {}

private:
  CSPJKeinJob();
};

// What the three jobs at a building share: the building, held by its identity.
class NORVELT_API ASpionGebaeudeJob : public ASpionJob
{
public:
  // The building's outermost layer while it stands, else null.
  IGebaeude * getGebaeude() const;
  const std::string & getGebaeudeIDText() const { return mGebaeude; }
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  // Walks to the building's staff access.
  void geheZuArbeitsstaette() override;

protected:
  ASpionGebaeudeJob(CSpion * spion, const IGebaeude * gebaeude, const std::string & name, const std::string & kante,
                    std::uint32_t dauer, std::int32_t kosten);
  ASpionGebaeudeJob(std::uint32_t nummer, const std::string & name, const std::string & kante, std::uint32_t dauer,
                    std::int32_t kosten);
  ASpionGebaeudeJob(const ASpionGebaeudeJob &) = default;
  void vergissGebaeude() { mGebaeude = "#0"; }
  // Sets the building's spy marker, if it stands.
  void markiere(TSpionJobs marke) const;

private:
  std::string mGebaeude = "#0"; // identity text of the building
};

class NORVELT_API CSPJGebaeudeAusspionieren : public ASpionGebaeudeJob
{
public:
  CSPJGebaeudeAusspionieren(CSpion & spion, const IGebaeude & gebaeude);
  CSPJGebaeudeAusspionieren(const CSPJGebaeudeAusspionieren &) = default;
  static CSPJGebaeudeAusspionieren & getExemplar();
  ASpionJob * clone() const override { return new CSPJGebaeudeAusspionieren(*this); }

protected:
  void beiJobAnfang() override;
  // The employer has spied the building out.
  void beiJobEnde() override;
  void beiJobUnterbrechung() override;

private:
  CSPJGebaeudeAusspionieren();
};

class NORVELT_API CSPJUrlauberVerschrecken : public ASpionGebaeudeJob
{
public:
  CSPJUrlauberVerschrecken(CSpion & spion, const IGebaeude & gebaeude);
  CSPJUrlauberVerschrecken(const CSPJUrlauberVerschrecken &) = default;
  static CSPJUrlauberVerschrecken & getExemplar();
  ASpionJob * clone() const override { return new CSPJUrlauberVerschrecken(*this); }

protected:
  void beiJobAnfang() override;
  // The building's guests are scared by the employer.
  void beiJobEnde() override;
  void beiJobUnterbrechung() override;

private:
  CSPJUrlauberVerschrecken();
};

// Repairs a building: takes the scare and the spying off it, or, at a wandering site, removes the
// site and lays the road again.
class NORVELT_API CSPJSabotageBeheben : public ASpionGebaeudeJob
{
public:
  CSPJSabotageBeheben(CSpion & spion, const IGebaeude & gebaeude);
  CSPJSabotageBeheben(const CSPJSabotageBeheben &) = default;
  static CSPJSabotageBeheben & getExemplar();
  ASpionJob * clone() const override { return new CSPJSabotageBeheben(*this); }

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override;
  void beiJobUnterbrechung() override;

private:
  CSPJSabotageBeheben();
  void raeumeWanderbaustelle(IGebaeude & baustelle);
};

// What the two lock jobs share: the lock, held by its field and looked up there each time.
class NORVELT_API ASpionSchleusenJob : public ASpionJob
{
public:
  // The lock on the field, or null.
  CSchleuse * getSchleuse() const;
  const CKoordinate & getSchleusenKoordinate() const { return mSchleusenFeld; }
  void setSchleuse(const CKoordinate & feld) { mSchleusenFeld = feld; }
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  void geheZuArbeitsstaette() override;

protected:
  ASpionSchleusenJob(CSpion * spion, const CSchleuse & schleuse, const std::string & name, const std::string & kante,
                     std::uint32_t dauer, std::uint32_t auswirkung, std::int32_t kosten);
  ASpionSchleusenJob(std::uint32_t nummer, const std::string & name, const std::string & kante, std::uint32_t dauer,
                     std::uint32_t auswirkung, std::int32_t kosten);
  ASpionSchleusenJob(const ASpionSchleusenJob &) = default;
  void setzeSabotiert(bool sabotiert) const;

private:
  CKoordinate mSchleusenFeld;
};

class NORVELT_API CSPJSchleuseSabotieren : public ASpionSchleusenJob
{
public:
  CSPJSchleuseSabotieren(CSpion & spion, const CSchleuse & schleuse);
  CSPJSchleuseSabotieren(const CSPJSchleuseSabotieren &) = default;
  static CSPJSchleuseSabotieren & getExemplar();
  ASpionJob * clone() const override { return new CSPJSchleuseSabotieren(*this); }

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override { setzeSabotiert(true); }
  void beiJobUnterbrechung() override {}

private:
  CSPJSchleuseSabotieren();
};

class NORVELT_API CSPJSabotageAnSchleuseBeheben : public ASpionSchleusenJob
{
public:
  CSPJSabotageAnSchleuseBeheben(CSpion & spion, const CSchleuse & schleuse);
  CSPJSabotageAnSchleuseBeheben(const CSPJSabotageAnSchleuseBeheben &) = default;
  static CSPJSabotageAnSchleuseBeheben & getExemplar();
  ASpionJob * clone() const override { return new CSPJSabotageAnSchleuseBeheben(*this); }

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override { setzeSabotiert(false); }
  void beiJobUnterbrechung() override {}

private:
  CSPJSabotageAnSchleuseBeheben();
};

// Puts an employee out of action, if it waits when the work begins, for the work and its effect.
class NORVELT_API CSPJAngestelltenAusschalten : public ASpionJob
{
public:
  CSPJAngestelltenAusschalten(CSpion & spion, const CAngestellter & ziel);
  CSPJAngestelltenAusschalten(const CSPJAngestelltenAusschalten &) = default;
  static CSPJAngestelltenAusschalten & getExemplar();
  ASpionJob * clone() const override { return new CSPJAngestelltenAusschalten(*this); }
  // The employee while it lives, else null.
  CAngestellter * getZiel() const;
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  void geheZuArbeitsstaette() override;

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override {}
  // The employee may act again at once.
  void beiJobUnterbrechung() override;

private:
  CSPJAngestelltenAusschalten();

  std::string mZiel = "#0"; // employee identity text
};

// Chases another spy away: at the end of the short work the other spy is marked chased.
class NORVELT_API CSPJSpionVerjagen : public ASpionJob
{
public:
  CSPJSpionVerjagen(CSpion & spion, const CSpion & ziel);
  CSPJSpionVerjagen(const CSPJSpionVerjagen &) = default;
  static CSPJSpionVerjagen & getExemplar();
  ASpionJob * clone() const override { return new CSPJSpionVerjagen(*this); }
  CSpion * getZielSpion() const;
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  void geheZuArbeitsstaette() override;

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override;
  void beiJobUnterbrechung() override {}

private:
  CSPJSpionVerjagen();

  std::string mZiel = "#0"; // spy identity text
};

// Takes the road off a field and puts up a wandering building site for the employer there; when
// the work is done the site becomes the "wanderbaustelle" building, which stands where the road was
// until a spy repairs it. The road of the field is remembered so that it can be laid again.
class NORVELT_API CSPJWanderBaustelleErrichten : public ASpionJob, public ASimulationsTaktKlient
{
public:
  using TGemerkteStrassen = std::map<CKoordinate, CStrasse>;

  CSPJWanderBaustelleErrichten(CSpion & spion, const CKoordinate & feld);
  CSPJWanderBaustelleErrichten(const CSPJWanderBaustelleErrichten &) = default;
  static CSPJWanderBaustelleErrichten & getExemplar();
  ASpionJob * clone() const override { return new CSPJWanderBaustelleErrichten(*this); }
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  void geheZuArbeitsstaette() override;

  const CKoordinate & getFeld() const { return mFeld; }
  // The site while it exists, else null.
  CBaustelle * getBaustelle() const;

  // The road of the field as it is now; a later call overwrites an earlier one.
  static void merkeStrasse(const CKoordinate & feld);
  // The remembered road, or an empty road when none is remembered.
  static CStrasse getGemerkteStrasse(const CKoordinate & feld);
  static unsigned char getGemerkteStrassenArt(const CKoordinate & feld);
  static bool istStrasseGemerkt(const CKoordinate & feld);
  static const TGemerkteStrassen & getGemerkteStrassenMap() { return gemerkteStrassen(); }
  // Forgets every remembered road (a game starts or is read).
  static void vergissAlleStrassen() { gemerkteStrassen().clear(); }
  // Lays the remembered road of the field again and forgets it; nothing when none is remembered.
  static void stelleStrasseWiederHer(const CKoordinate & feld);
  // The remembered roads as the spy block carries them: per entry the field, the road and a blank.
  static void speicherGemerkteStrassen(std::ostream & aus);
  // One entry of that form; false (stream failed) when it does not read.
  static bool ladeGemerkteStrasse(std::istream & ein);

protected:
  void beiJobAnfang() override;
  void beiJobEnde() override;
  void beiJobUnterbrechung() override;

private:
  CSPJWanderBaustelleErrichten();
  static TGemerkteStrassen & gemerkteStrassen();

  CKoordinate mFeld;
  std::string mBaustelle = "#0"; // identity text of the site; "#0" until the work begins
};
