/*
 * Walks through a folder's matching files and keeps one of them open at a time. The order of calls
 * is kalkuliereDateiNamen, Anfang, then getElement and Weiter in turn until istFertig. Opening a
 * file may move the position further, so position and stream always belong together.
 */
#include "foundation/scanner/AStreamProvider.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/CVerzeichnisAusleser.h"

AStreamProvider::AStreamProvider(const CDateiName & verzeichnis, const std::string & maske)
    : mVerzeichnis(verzeichnis), mMaske(maske), mPosition(mDateiNamen.end())
{
}

// Defined here, where CDatei is complete, because unique_ptr needs the full type to delete it.
AStreamProvider::~AStreamProvider() = default;

void AStreamProvider::exkludiereDatei(const std::string & dateiName)
{
  // The folder is the one set at the time of the call: "src/" and "CLog.h" give "src/CLog.h", and
  // a later setVerzeichnis leaves that entry unchanged.
  mExklusionen.insert(mVerzeichnis.getName() + dateiName);
}

bool AStreamProvider::istExkludiert(const CDateiName & name) const { return mExklusionen.count(name.getName()) > 0; }

void AStreamProvider::kalkuliereDateiNamen()
{
  CVerzeichnisAusleser ausleser;
  ausleser.setVerzeichnis(mVerzeichnis);
  ausleser.setMaske(mMaske);
  ausleser.berechneDateiNamenListe();
  mAktuellerStream.reset();
  mDateiNamen.clear();
  for (const CDateiName & name : ausleser.getDateiNamenListe())
    if (!istExkludiert(name))
      mDateiNamen.push_back(name);
  // clear() has invalidated the old position; with end(), istFertig holds until Anfang is called.
  mPosition = mDateiNamen.end();
}

void AStreamProvider::Anfang()
{
  mPosition = mDateiNamen.begin();
  oeffneAktuelleDatei();
}

void AStreamProvider::Weiter()
{
  if (mPosition != mDateiNamen.end())
    ++mPosition;
  oeffneAktuelleDatei();
}

bool AStreamProvider::istFertig() const { return mPosition == mDateiNamen.end(); }

std::istream & AStreamProvider::getElement() { return *mAktuellerStream; }

const CDateiName & AStreamProvider::getAktuellerDateiName() const
{
  return istFertig() ? mLeererDateiName : *mPosition;
}

void AStreamProvider::oeffneAktuelleDatei()
{
  mAktuellerStream.reset();
  for (; mPosition != mDateiNamen.end(); ++mPosition)
  {
    // Read only: the scanner never writes a source.
    auto datei = std::make_unique<CDatei>(*mPosition);
    if (datei->is_open())
    {
      mAktuellerStream = std::move(datei);
      return;
    }
    CLog::fehler("Quelldatei " + mPosition->getName() + " kann nicht gelesen werden und wird uebergangen");
  }
}
