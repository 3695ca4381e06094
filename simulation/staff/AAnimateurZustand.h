#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/TAngestelltenZustand.h"

#include <iosfwd>
#include <string>

class CAnimateur;

// The entertainer's states: on the way to a job, working, finishing (walking back), on the way to a
// waiting place, waiting, dismissed. Each state says what an arrival at a node means and what runs
// on entering and leaving it; the entertainer itself only changes the pointer (see
// CAnimateur::aendereAnimateurZustand). The six concrete states live in this file because nothing
// but the entertainer uses them.
class NORVELT_API AAnimateurZustand : public TAngestelltenZustand<CAnimateur, AAnimateurZustand>
{
public:
  ~AAnimateurZustand() override = default;

  virtual bool istAufDemWegZumJob() const { return false; }
  virtual bool istAufDemWegZumWarten() const { return false; }
  virtual bool istAmWarten() const { return false; }
  virtual bool istAmBearbeitenDesJobs() const { return false; }
  virtual bool istAmBeendenDesJobs() const { return false; }
  virtual bool istEntlassen() const { return false; }

  // The registered state of that name, or null; all six are made before the first look-up.
  static AAnimateurZustand * getZustand(const std::string & name);

protected:
  explicit AAnimateurZustand(const std::string & name);

  // Hands the change to the entertainer's own change operation.
  static void aendereZustand(CAnimateur & animateur, AAnimateurZustand * neu, const CText & aktionsText,
                             const CText & bildName);
  // The employee base's arrival handling.
  static void ankunftsRegel(CAnimateur & animateur);
};

// The state's name as a quoted text.
NORVELT_API std::ostream & operator<<(std::ostream & aus, AAnimateurZustand * const & zustand);
// A quoted name; null when it names no state.
NORVELT_API std::istream & operator>>(std::istream & ein, AAnimateurZustand *& zustand);

class NORVELT_API CAnZAufDemWegZumJob : public AAnimateurZustand
{
public:
  static CAnZAufDemWegZumJob & getInstanz();
  // At the target the work begins, keeping the current action picture; else it walks on.
  void entscheide(CAnimateur & animateur) override;
  void verlasse(CAnimateur &) override {}
  void betrete(CAnimateur &) override {}
  bool istAufDemWegZumJob() const override { return true; }

private:
  CAnZAufDemWegZumJob() : AAnimateurZustand("Auf Dem Weg Zu Job") {}
};

class NORVELT_API CAnZAufDemWegZumWarten : public AAnimateurZustand
{
public:
  static CAnZAufDemWegZumWarten & getInstanz();
  // At the target it waits; else it walks on.
  void entscheide(CAnimateur & animateur) override;
  void verlasse(CAnimateur & animateur) override;
  void betrete(CAnimateur & animateur) override;
  bool istAufDemWegZumWarten() const override { return true; }

private:
  CAnZAufDemWegZumWarten() : AAnimateurZustand("Auf Dem Weg Zum Warten") {}
};

class NORVELT_API CAnZWarten : public AAnimateurZustand
{
public:
  static CAnZWarten & getInstanz();
  void entscheide(CAnimateur & animateur) override;
  void verlasse(CAnimateur & animateur) override;
  // Starts waiting, or announces once more that the entertainer waits.
  void betrete(CAnimateur & animateur) override;
  bool istAmWarten() const override { return true; }

private:
  CAnZWarten() : AAnimateurZustand("Warten") {}
};

class NORVELT_API CAnZBearbeiteJob : public AAnimateurZustand
{
public:
  static CAnZBearbeiteJob & getInstanz();
  // Ends the job once its time is over, else runs the next pass of the work animation.
  void entscheide(CAnimateur & animateur) override;
  // Ends the work: whatever the reason, the entertainer walks back to where it began.
  void verlasse(CAnimateur & animateur) override;
  void betrete(CAnimateur & animateur) override;
  bool istAmBearbeitenDesJobs() const override { return true; }

private:
  CAnZBearbeiteJob() : AAnimateurZustand("Bearbeite Job") {}
};

class NORVELT_API CAnZBeendeJob : public AAnimateurZustand
{
public:
  static CAnZBeendeJob & getInstanz();
  // Back at the target it waits; the arrival rule runs in either case.
  void entscheide(CAnimateur & animateur) override;
  void verlasse(CAnimateur &) override {}
  void betrete(CAnimateur &) override {}
  bool istAmBeendenDesJobs() const override { return true; }

private:
  CAnZBeendeJob() : AAnimateurZustand("Beende Job") {}
};

class NORVELT_API CAnZEntlassen : public AAnimateurZustand
{
public:
  static CAnZEntlassen & getInstanz();
  void entscheide(CAnimateur & animateur) override;
  void verlasse(CAnimateur &) override {}
  void betrete(CAnimateur &) override {}
  bool istEntlassen() const override { return true; }

private:
  CAnZEntlassen() : AAnimateurZustand("Entlassen") {}
};
