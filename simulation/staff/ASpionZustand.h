#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/TAngestelltenZustand.h"

#include <iosfwd>
#include <string>

class CSpion;

// The spy's states: on the way to a job, on the way to a waiting place, working, finishing, dismissed,
// chased away, waiting. Every arrival of the spy goes to its state, which starts, continues or ends
// the work, changes the state or lets the employee base carry the spy on; the spy itself only
// changes the pointer (see CSpion::aendereSpionZustand). The seven concrete states live in this file
// because nothing but the spy uses them.
class NORVELT_API ASpionZustand : public TAngestelltenZustand<CSpion, ASpionZustand>
{
public:
  ~ASpionZustand() override = default;

  virtual bool istAufDemWegZumJob() const { return false; }
  virtual bool istAufDemWegZumWarten() const { return false; }
  virtual bool istBeimBeendenDesJobs() const { return false; }
  virtual bool istAmJobBearbeiten() const { return false; }
  virtual bool istAmWarten() const { return false; }
  virtual bool istEntlassen() const { return false; }
  virtual bool kannAktionAbbrechen() const { return true; }

  // The registered state of that name, or null; all seven are made before the first look-up.
  static ASpionZustand * getZustand(const std::string & name);

protected:
  explicit ASpionZustand(const std::string & name);

  // Hands the change to the spy's own change operation.
  static void aendereZustand(CSpion & spion, ASpionZustand * neu, const CText & aktionsText, const CText & bildName);
  // The employee base's arrival handling.
  static void ankunftsRegel(CSpion & spion);
};

// The state's name as a quoted text.
NORVELT_API std::ostream & operator<<(std::ostream & aus, ASpionZustand * const & zustand);
// A quoted name; null when it names no state.
NORVELT_API std::istream & operator>>(std::istream & ein, ASpionZustand *& zustand);

class NORVELT_API CSPZAufDemWegZumJob : public ASpionZustand
{
public:
  static CSPZAufDemWegZumJob & getInstanz();
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion &) override {}
  void betrete(CSpion &) override {}
  bool istAufDemWegZumJob() const override { return true; }

private:
  CSPZAufDemWegZumJob() : ASpionZustand("SPZAufDemWegZumJob") {}
};

class NORVELT_API CSPZAufDemWegZumWarten : public ASpionZustand
{
public:
  static CSPZAufDemWegZumWarten & getInstanz();
  // The chased flag is not looked at on the way to waiting.
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion & spion) override;
  void betrete(CSpion & spion) override;
  bool istAufDemWegZumWarten() const override { return true; }

private:
  CSPZAufDemWegZumWarten() : ASpionZustand("CSPZAufDemWegZumWarten") {}
};

class NORVELT_API CSPZBearbeiteJob : public ASpionZustand
{
public:
  static CSPZBearbeiteJob & getInstanz();
  void entscheide(CSpion & spion) override;
  // Ends the work: the end hook when its time is over, else the interruption hook.
  void verlasse(CSpion & spion) override;
  void betrete(CSpion &) override {}
  bool istAmJobBearbeiten() const override { return true; }

private:
  CSPZBearbeiteJob() : ASpionZustand("CSPZBearbeiteJob") {}
};

class NORVELT_API CSPZBeendeJob : public ASpionZustand
{
public:
  static CSPZBeendeJob & getInstanz();
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion &) override {}
  void betrete(CSpion &) override {}
  bool istBeimBeendenDesJobs() const override { return true; }

private:
  CSPZBeendeJob() : ASpionZustand("CSPZBeendeJob") {}
};

class NORVELT_API CSPZEntlassen : public ASpionZustand
{
public:
  static CSPZEntlassen & getInstanz();
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion &) override {}
  void betrete(CSpion &) override {}
  bool istEntlassen() const override { return true; }

private:
  CSPZEntlassen() : ASpionZustand("CSPZEntlassen") {}
};

// Chased away by another spy: drops its job and sits out a pause at its employer's nearest
// information office (dismissed when there is none).
class NORVELT_API CSPZVerjagt : public ASpionZustand
{
public:
  static CSPZVerjagt & getInstanz();
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion &) override {}
  void betrete(CSpion & spion) override;
  bool kannAktionAbbrechen() const override { return false; }

private:
  CSPZVerjagt() : ASpionZustand("CSPZVerjagt") {}
};

class NORVELT_API CSPZWarten : public ASpionZustand
{
public:
  static CSPZWarten & getInstanz();
  void entscheide(CSpion & spion) override;
  void verlasse(CSpion & spion) override;
  void betrete(CSpion & spion) override;
  bool istAmWarten() const override { return true; }

private:
  CSPZWarten() : ASpionZustand("CSPZWarten") {}
};
