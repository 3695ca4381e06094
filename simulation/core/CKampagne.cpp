#include "simulation/core/CKampagne.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <istream>
#include <ostream>

CKampagne::CKampagne(std::istream & ein) { ein >> *this; }

CKapitel & CKampagne::getAktuellesKapitel()
{
  if (mKapitel.empty())
  {
    static CKapitel leer;
    leer = CKapitel();
    return leer;
  }
  return mKapitel[std::min<std::size_t>(mAktuellesKapitel, mKapitel.size() - 1)];
}

void CKampagne::schalteZumNaechstenKapitel()
{
  if (mAktuellesKapitel + 1 < mKapitel.size())
    ++mAktuellesKapitel;
}

void CKampagne::schalteZumVorherigenKapitel()
{
  if (mAktuellesKapitel > 0)
    --mAktuellesKapitel;
}

bool CKampagne::AktuellesKapitelIstLetzteKapitel() const { return mAktuellesKapitel + 1 >= mKapitel.size(); }

void CKampagne::setzeErfuellungsGradDesSzenarios(std::string szenarioName, std::string erfuellung)
{
  for (CKapitel & kapitel : mKapitel)
    kapitel.setzeErfuellungsGradDesSzenarios(szenarioName, erfuellung);
}

std::uint32_t CKampagne::entferneLeereKapitel()
{
  const std::size_t vorher = mKapitel.size();
  std::erase_if(mKapitel, [](const CKapitel & kapitel) { return kapitel.getAnzahlSzenarien() == 0; });
  mAktuellesKapitel = 0;
  return static_cast<std::uint32_t>(vorher - mKapitel.size());
}

std::istream & operator>>(std::istream & ein, CKampagne & kampagne)
{
  // The opening brackets are stepped over as they stand; a closing one lost or doubled is named with
  // its line, and the chapters read before it still show.
  const bool geschlossen =
    leseUngepruefteMarke(ein, '{', "Kampagne") &&
    leseEintraegeBisSchluss(
      ein, "Kampagne",
      [&]() {
        if (!lesePflichtWort(ein, kampagne.mName, "Kampagnenname") ||
            !leseUngepruefteMarke(ein, '[', "Kampagne " + kampagne.mName))
          return false;
        return leseEintraegeBisSchluss(
          ein, "Kampagne " + kampagne.mName,
          [&]() {
            // A chapter whose list broke keeps the scenarios read before the damage.
            CKapitel kapitel(ein);
            if (ein || kapitel.getAnzahlSzenarien() > 0)
              kampagne.mKapitel.push_back(kapitel);
            return static_cast<bool>(ein);
          },
          ']', "{[}");
      },
      '}', "{[]\"");
  if (!geschlossen)
    CLog::fehler("Kampagne " + kampagne.mName + ": endet vor ihrer schliessenden Klammer; gelesen wurden " +
                 std::to_string(kampagne.mKapitel.size()) + " Kapitel");
  else if (kampagne.mName.empty())
  {
    // "{ }" names no campaign; taken as one, it would be written back as a text nothing can read.
    CLog::fehler("Kampagne ohne Namen abgelehnt");
    ein.setstate(std::ios::failbit);
  }
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CKampagne & kampagne)
{
  aus << "{\n" << kampagne.mName << "\n[ ";
  for (const CKapitel & kapitel : kampagne.mKapitel)
    aus << kapitel << " ";
  return aus << " ]\n}\n";
}
