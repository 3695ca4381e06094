#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/CKapitel.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// A named sequence of chapters, paged through by the start screens one chapter at a time.
class NORVELT_API CKampagne
{
public:
  CKampagne() = default;
  explicit CKampagne(std::istream & ein);
  // Copies the name only.
  CKampagne(const CKampagne & andere) : mName(andere.mName) {}
  CKampagne & operator=(const CKampagne &) = default;
  virtual ~CKampagne() = default;

  const std::string & getName() const { return mName; }
  std::uint32_t getAnzahlKapitel() const { return static_cast<std::uint32_t>(mKapitel.size()); }
  std::uint32_t getAktuelleKapitelNummer() const { return mAktuellesKapitel; }
  // A campaign without chapters answers with an empty chapter.
  CKapitel & getAktuellesKapitel();

  // Paging stops at the first and the last chapter; without chapters it does nothing.
  void schalteZumNaechstenKapitel();
  void schalteZumVorherigenKapitel();
  // Without chapters the current one is both the first and the last.
  bool AktuellesKapitelIstLetzteKapitel() const;
  bool AktuellesKapitelIstErstesKapitel() const { return mAktuellesKapitel == 0; }

  void setzeErfuellungsGradDesSzenarios(std::string szenarioName, std::string erfuellung);
  // Drops the chapters without scenarios (a browser has nothing to show for them) and goes back to
  // the first chapter; answers how many were dropped.
  std::uint32_t entferneLeereKapitel();

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKampagne & kampagne);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKampagne & kampagne);

  std::string mName;
  std::vector<CKapitel> mKapitel;
  std::uint32_t mAktuellesKapitel = 0;
};

// "{", the name (one word), "[", the chapters, "]", "}". The chapters read are appended; the reader
// stops at the end of the input and logs a campaign that ends early.
NORVELT_API std::istream & operator>>(std::istream & ein, CKampagne & kampagne);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKampagne & kampagne);
