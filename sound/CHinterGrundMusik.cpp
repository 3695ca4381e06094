/*
 * Plays background pieces through a DirectShow filter graph, taking turns between a music list and
 * an Athmo list read from configuration files. LadeTrackListen fills both lists, ZufaelligerTrack
 * draws an entry and a pause, and TrackWaehlen puts the drawn file into the graph and starts it.
 * IstTrackZuende is to be polled: it reports true once the piece has ended and the pause has run
 * out. Two indices carry the state between these calls, and -1 in the music index means that the
 * Athmo list has its turn. The global flag "Musik" decides whether a file is chosen at all.
 */
#include "sound/CHinterGrundMusik.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"
#include "platform/dmusic/DirectShow.h"
#include "platform/windows/Zeitgeber.h"
#include "sound/CLautstaerkeTabelle.h"
#include "sound/CTonEngine.h"

#include <cctype>
#include <cstdlib>
#include <istream>
#include <limits>
#include <locale>
#include <utility>

namespace
{
constexpr std::size_t mcMaxMusikPfadLaenge = 260; // terminator included

// A fresh value of the interface's random generator (the C runtime's), 0 to 32767 as on the
// platform the game was made for.
int zufallFuerMusik() { return std::rand() & 0x7FFF; }
} // namespace

// Each interface is asked for only if the step before returned S_OK. objekt is set to null before
// every query, so a failed one leaves a null pointer, which the other methods test for. Any
// failure switches the music flag off, and setMusikZustand saves that in the configuration.
CHinterGrundMusik::CHinterGrundMusik(std::string suffix) : mSuffix(std::move(suffix))
{
  CoInitialize(nullptr);
  void * objekt = nullptr;
  HRESULT ergebnis = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC, IID_IGraphBuilder, &objekt);
  mpGraph = static_cast<IGraphBuilder *>(objekt);
  if (ergebnis == S_OK && mpGraph)
  {
    objekt = nullptr;
    ergebnis = mpGraph->QueryInterface(IID_IMediaControl, &objekt);
    mpSteuerung = static_cast<IMediaControl *>(objekt);
    if (ergebnis == S_OK)
    {
      objekt = nullptr;
      ergebnis = mpGraph->QueryInterface(IID_IMediaSeeking, &objekt);
      mpSuche = static_cast<IMediaSeeking *>(objekt);
    }
    if (ergebnis == S_OK)
    {
      objekt = nullptr;
      ergebnis = mpGraph->QueryInterface(IID_IBasicAudio, &objekt);
      mpAudio = static_cast<IBasicAudio *>(objekt);
    }
  }
  if (ergebnis != S_OK)
    setMusikZustand(false);
}

// Playback stops first, then the sources and interfaces are released, and the graph goes last of
// them. CoUninitialize has to follow all releases, as it ends the COM use begun in the
// constructor.
CHinterGrundMusik::~CHinterGrundMusik()
{
  if (getMusikZustand() && mpSteuerung)
    mpSteuerung->Stop();
  gibQuelleFrei(mpNeueQuelle);
  gibQuelleFrei(mpAktuelleQuelle);
  if (mpSuche)
    mpSuche->Release();
  if (mpSteuerung)
    mpSteuerung->Release();
  if (mpAudio)
    mpAudio->Release();
  if (mpGraph)
    mpGraph->Release();
  CoUninitialize();
}

// Takes the pointer by reference and nulls it, so a second call on the same member does nothing.
void CHinterGrundMusik::gibQuelleFrei(IBaseFilter *& quelle)
{
  if (quelle)
    quelle->Release();
  quelle = nullptr;
}

// Milliseconds in 32 bits that wrap around to 0 after about 49.7 days; IstTrackZuende therefore
// works with differences only.
std::uint32_t CHinterGrundMusik::getJetzt() { return GetTickCount(); }

// The names stay in their vectors, but with both counts at 0 TrackWaehlen finds no file until
// LadeTrackListen sets the counts again.
void CHinterGrundMusik::beendeMusik()
{
  if (mpSteuerung)
    mpSteuerung->Stop();
  mMusikIndex = 0;
  mAthmoIndex = -1;
  mPause = 0;
  mAnzahlMusiken = 0;
  mAnzahlAthmos = 0;
}

void CHinterGrundMusik::leseTrackWoerter(std::istream & ein, std::vector<std::string> & liste)
{
  // A track whose file is not there (a name misspelt, a file not shipped) is left out with its line.
  merkeLesenNachRegel(ein);
  std::string wort;
  while (ein >> wort)
  {
    const CDateiName datei("%Musik%" + wort);
    if (datei.existiertDatei())
      liste.push_back(wort);
    else
      meldeEintragsFehler(ein, "der Titel \"" + wort.substr(0, 60) + "\": " + CDatei::zustandsText(datei.getName()) +
                                 "; er wird nicht gespielt");
  }
}

CHinterGrundMusik::SMusikListe CHinterGrundMusik::leseMusikListe(const std::string & name)
{
  SMusikListe liste;
  CDatei ein{CDateiName(name)};
  // Numbers are read without the digit grouping of a user's locale.
  ein.imbue(std::locale::classic());
  const CLeseQuelle quelle(CDatei::anzeigeName(CDateiName(name).getName()), "Musikliste");
  // Reads one bound of the pause. If the text began like a number but was refused, for example as
  // out of range, the stream is cleared so that the second bound and the titles can still be read.
  // If it began with anything else, the stream's state stays as the failed read left it.
  const auto lesePause = [&](std::uint32_t & wert, const char * was) {
    const int naechstes = schaueNaechstesZeichen(ein);
    const bool zahl = std::isdigit(naechstes) != 0 || naechstes == '-' || naechstes == '+';
    if (leseZahlImBereich(ein, wert, 0, std::numeric_limits<std::uint32_t>::max(), was))
      return true;
    if (zahl && !ein.bad())
      ein.clear();
    return false;
  };
  // A file that is absent or empty gives no titles and no bounds, so the caller keeps its earlier
  // pauses.
  if (!ein.is_open() || schaueNaechstesZeichen(ein) == std::char_traits<char>::eof())
    return liste;
  const bool kuerzeste = lesePause(liste.mMinPause, "die kuerzeste Pause");
  const bool laengste = ein && lesePause(liste.mMaxPause, "die laengste Pause");
  // Bounds count only as a pair in the right order: 3000 5000 is taken, 5000 3000 is reported and
  // dropped.
  liste.mPausenGelesen = kuerzeste && laengste && liste.mMinPause <= liste.mMaxPause;
  if (kuerzeste && laengste && !liste.mPausenGelesen)
    meldeEintragsFehler(ein, "die Pausen " + std::to_string(liste.mMinPause) + " bis " + std::to_string(liste.mMaxPause) +
                               " sind verkehrt herum; es bleiben die Pausen davor");
  if (ein)
    leseTrackWoerter(ein, liste.mTitel);
  return liste;
}

void CHinterGrundMusik::LadeTrackListen(std::string praefix)
{
  // Stops the old piece and zeroes the counts before the lists are exchanged, so no index is
  // applied to a list of another length.
  beendeMusik();

  SMusikListe musik = leseMusikListe(praefix + "musiken" + mSuffix + ".cfg");
  if (musik.mPausenGelesen)
  {
    mMinPause = musik.mMinPause;
    mMaxPause = musik.mMaxPause;
  }
  mMusiken = std::move(musik.mTitel);
  // With -1 here and 0 for the Athmo index, spieltMusik is false, so the next ZufaelligerTrack
  // turns to music. A TrackWaehlen before that would take the first Athmo entry.
  mMusikIndex = -1;
  mAnzahlMusiken = static_cast<int>(mMusiken.size());

  mAthmos.clear();
  mAnzahlAthmos = 0;
  {
    const std::string athmoName = praefix + "Athmo" + mSuffix + ".cfg";
    CDatei ein{CDateiName(athmoName)};
    ein.imbue(std::locale::classic());
    const CLeseQuelle quelle(CDatei::anzeigeName(CDateiName(athmoName).getName()), "Atmosphaere");
    leseTrackWoerter(ein, mAthmos);
  }
  mAthmoIndex = 0;
  mAnzahlAthmos = static_cast<int>(mAthmos.size());
}

void CHinterGrundMusik::ZufaelligerTrack()
{
  const int n = mAnzahlMusiken;
  const int m = mAnzahlAthmos;
  if (n == 0 && m == 0)
    return;
  // Normally the two lists alternate. The "_sub" case changes the result only when this object is
  // at music and has no Athmo entries: it then stays with music, as long as the main music object
  // is not at music itself.
  bool musik;
  if (spieltMusik() && m > 0)
    musik = false;
  else if (n > 0 && mSuffix == "_sub" && CTonEngine::Musik() && !CTonEngine::Musik()->spieltMusik())
    musik = true;
  else
    musik = !spieltMusik();

  const int r = zufallFuerMusik();
  if (musik)
  {
    // The draw runs from 0 to n, and TrackWaehlen wraps it with the list length: for n = 3 and r =
    // 7 the index is 7 % 4 = 3, which plays entry 3 % 3 = 0. The other index becomes -1, so one
    // list at most is selected.
    mMusikIndex = r % (n + 1);
    mAthmoIndex = -1;
  }
  else
  {
    mAthmoIndex = r % (m + 1);
    mMusikIndex = -1;
  }

  // 64 bits: the span of the widest bounds, plus one, does not fit 32.
  const std::uint64_t spanne = mMaxPause > mMinPause ? std::uint64_t{mMaxPause} - mMinPause : 0;
  // With bounds 1000 and 3000 and a draw of 5000 the pause is 5000 % 2001 + 1000 = 1998 ms.
  if (spanne == 0)
    mPause = 0;
  else
    mPause = static_cast<std::uint32_t>(static_cast<std::uint64_t>(zufallFuerMusik()) % (spanne + 1) + mMinPause);
  // The pause runs from the choice on.
  mLetzteAbfrage = getJetzt();
  TrackWaehlen();
}

// With the flag off, or with an empty list on turn, datei stays empty and the graph is left as it
// is.
void CHinterGrundMusik::TrackWaehlen()
{
  std::string datei;
  if (getMusikZustand())
  {
    if (mMusikIndex != -1)
    {
      if (mAnzahlMusiken > 0)
        datei = "%Musik%" + mMusiken[static_cast<std::size_t>(mMusikIndex % mAnzahlMusiken)];
    }
    else if (mAnzahlAthmos > 0 && mAthmoIndex >= 0)
      datei = "%Musik%" + mAthmos[static_cast<std::size_t>(mAthmoIndex % mAnzahlAthmos)];
  }
  if (!datei.empty() && mpGraph)
  {
    const CDateiName name(datei);
    std::wstring breit = cp1252NachWide(name.getName());
    if (breit.size() >= mcMaxMusikPfadLaenge)
      breit.resize(mcMaxMusikPfadLaenge - 1);
    // Each step only when the one before succeeded. The graph is rebuilt around the new source, so
    // nothing of earlier pieces stays in it.
    if (SUCCEEDED(mpGraph->AddSourceFilter(breit.c_str(), breit.c_str(), &mpNeueQuelle)))
    {
      IPin * pin = nullptr;
      // The graph is stopped before the new source is rendered into it. The old source is given up
      // only after Render succeeded, so a file that cannot be played leaves mpAktuelleQuelle and
      // mAktuelleDatei unchanged.
      if (SUCCEEDED(mpNeueQuelle->FindPin(L"Output", &pin)) && mpSteuerung && SUCCEEDED(mpSteuerung->Stop()) &&
          SUCCEEDED(mpGraph->Render(pin)))
      {
        gibQuelleFrei(mpAktuelleQuelle);
        mpAktuelleQuelle = mpNeueQuelle;
        mpNeueQuelle = nullptr;
        mAktuelleDatei = name.getName();
        // Back to the start of the piece; the stop position is left alone, since IstTrackZuende
        // compares against it.
        LONGLONG anfang = 0;
        if (mpSuche && SUCCEEDED(mpSuche->SetPositions(&anfang, AM_SEEKING_AbsolutePositioning, nullptr,
                                                       AM_SEEKING_NoPositioning)))
          mpSteuerung->Run();
      }
      if (pin)
        pin->Release();
      // Null already if the source was taken over above; only a failed attempt is released here.
      gibQuelleFrei(mpNeueQuelle);
    }
  }
  setVolume(CHelfer::getLautstaerkeMusik());
}

void CHinterGrundMusik::TrackVor() {}

void CHinterGrundMusik::TrackZurueck() {}

// Without a usable position the piece counts as over, so a caller waiting for the end is not held
// up.
bool CHinterGrundMusik::IstTrackZuende()
{
  if (!mpSuche)
    return true;
  if (FAILED(mpSuche->GetPositions(&mAktuellePosition, &mStopPosition)))
    return true;
  const std::uint32_t jetzt = getJetzt();
  if (mAktuellePosition != mStopPosition)
  {
    // Moved along while the piece plays, so the pause is counted from the last poll before its
    // end.
    mLetzteAbfrage = jetzt;
    return false;
  }
  // Unsigned subtraction stays right across the wrap of the tick counter: from 0xFFFFFFF0 to 0x10
  // gives 32.
  const std::uint32_t vergangen = jetzt - mLetzteAbfrage;
  if (vergangen > mPause)
    return true;
  // The pause is used up poll by poll: of 5000 ms, 3000 remain after a poll 2000 ms later. The
  // time stamp must move too, or the same 2000 ms would be taken off again.
  mPause -= vergangen;
  mLetzteAbfrage = jetzt;
  return false;
}

// The flag has to be set before TrackWaehlen runs, as that picks no file while it is off. The
// change is saved at once.
void CHinterGrundMusik::setMusikZustand(bool an)
{
  if (an)
    CHelfer::schalteGlobalesFlagEin("Musik");
  else
    CHelfer::schalteGlobalesFlagAus("Musik");
  CHelfer::speicherKonfiguration();
  if (an)
    TrackWaehlen();
  else if (mpSteuerung)
    mpSteuerung->Stop();
}

bool CHinterGrundMusik::getMusikZustand() { return istGlobalesFlagGesetzt("Musik"); }

// Tells which list is selected, not whether anything can be heard.
bool CHinterGrundMusik::spieltMusik() { return mMusikIndex != -1; }

void CHinterGrundMusik::setVolume(CIntProzentWert lautstaerke)
{
  if (!getMusikZustand() || !mpAudio)
    return;
  // put_Volume expects hundredths of a decibel, 0 for full and -10000 for silence, so the
  // percentage goes through the table.
  mpAudio->put_Volume(CLautstaerkeTabelle::getPegel(lautstaerke, CLautstaerkeTabelle::mcStilleMusik));
}
