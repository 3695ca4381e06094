// Makes the game's sounds and music at build time, so that the repository holds how each one is
// made rather than the recording itself. It reads the sound lists and track lists of every setting
// folder of the data root and synthesises each file they name that is not a sound of ours already:
// short effects (clicks, chimes, alarms, calls, rumbles) and calm music and ambience loops built
// from plucked strings, bells, soft pads, bass and filtered noise.
//
//   klanggenerator <data root>
//
// Lists read, in <root>/<folder>/data/welt/: soundliste*.cfg ("{ name = file mode ... }", the file
// below the setting folder), musiken_*.cfg (two pause numbers, then files below the music folder)
// and Athmo_*.cfg (files below the music folder). The music folder is the value of %Musik% in
// global/data/config/PfadeVerzeichnis.cfg. Effects are 16-bit mono WAV; music and ambience are
// stereo, their voices spread across the field and the room's echo different on each side. Every
// file peaks well below full scale, so that music, ambience and effects can sound together; what
// kind of sound a file gets follows from words in its name, and names nobody foresaw still get a
// chime or a tune of their own. A file is only rewritten when its content changes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Samples per second of every signal here and of the WAV header. Frequencies above half of it,
// 11025 Hz, cannot be represented, which is why glocke drops high partials and bandpass caps its
// centre. A change also alters how many random numbers each noise uses, and so the sounds
// themselves.
constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

using TSignal = std::vector<float>;

// Peaks of the finished files: the mixer adds music, ambience and several effects, so none of them
// may use the whole range on its own.
constexpr double kSpitzeMusik = 0.5;
constexpr double kSpitzeAthmo = 0.4;

// The two sides must have the same length when they are interleaved, since alsWav takes the length
// from the first channel and reads the other up to it.
struct SStereo
{
  TSignal links, rechts;
};

// Deterministic: the same name always gives the same sound.
class CKlangZufall
{
public:
  // The generator works by xor and shifts, so a state of 0 would stay 0 for good; the added
  // constant keeps the seed 0 away from it.
  explicit CKlangZufall(std::uint64_t saat) : mZustand(saat * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  double naechste() // [0, 1)
  {
    // Each call moves the state on, so the numbers a sound gets depend on how many were drawn
    // before. One more, one fewer or a reordered draw changes everything that follows in the same
    // file.
    mZustand ^= mZustand << 13;
    mZustand ^= mZustand >> 7;
    mZustand ^= mZustand << 17;
    // The shift leaves 53 bits, as many as a double holds exactly, so the quotient is at most 1 -
    // 2^-53 and does not round up to 1.
    return static_cast<double>(mZustand >> 11) / static_cast<double>(1ull << 53);
  }
  double zwischen(double a, double b) { return a + (b - a) * naechste(); }
  // Gives 0 to n - 1 and needs n above 0, as the remainder by 0 is undefined.
  int ganz(int n) { return static_cast<int>(naechste() * n) % n; }
  float rauschen() { return static_cast<float>(naechste() * 2.0 - 1.0); }

private:
  std::uint64_t mZustand;
};

// Hash of a file's name that main uses as the seed of its sound. Each byte is xored in before the
// multiplication, so the order of the letters counts; the unsigned overflow simply wraps. Another
// constant here would give every generated file a new sound.
std::uint64_t fnv(const std::string & text)
{
  std::uint64_t h = 1469598103934665603ull;
  // Read as unsigned, so that bytes from 0x80 up do not turn negative and flip the upper bits of
  // the hash.
  for (unsigned char c : text)
    h = (h ^ c) * 1099511628211ull;
  return h;
}

// Seconds to a count of samples, rounded down: 0.05 s gives 1102. Negative times count as 0,
// because converting a negative double to an unsigned type is undefined.
std::size_t proben(double sekunden) { return static_cast<std::size_t>(std::max(0.0, sekunden) * kRate); }

// Note 69 is 440 Hz and twelve notes make an octave, so 81 gives 880 and 57 gives 220. Fractions
// of a note work too.
double midiFrequenz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds the source on top of what the target already holds and lengthens the target with silence
// where needed, so an empty signal is a valid start. With 1000 samples in the target, a source of
// 500 placed at 0.05 s (sample 1102) makes it 1602 long. Nothing limits the sum; callers normalise
// afterwards.
void mische(TSignal & ziel, const TSignal & quelle, double startSekunden, double gewicht)
{
  const std::size_t start = proben(startSekunden);
  if (ziel.size() < start + quelle.size())
    ziel.resize(start + quelle.size(), 0.0f);
  for (std::size_t i = 0; i < quelle.size(); ++i)
    ziel[start + i] += static_cast<float>(quelle[i] * gewicht);
}

// Attack and release in seconds, linear; keeps clicks out of every note.
void huelle(TSignal & s, double anstieg, double abklang)
{
  // Both ramps are cut to the length of the signal; if they overlap, their factors multiply. The
  // first and last sample are multiplied by 0. A ramp of no samples skips its loop, and with it
  // the division by 0. An attack of 0.002 s covers 44 samples with the factors 0, 1/44 up to
  // 43/44.
  const std::size_t a = std::min(proben(anstieg), s.size());
  const std::size_t r = std::min(proben(abklang), s.size());
  for (std::size_t i = 0; i < a; ++i)
    s[i] *= static_cast<float>(i) / static_cast<float>(a);
  for (std::size_t i = 0; i < r; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(r);
}

// One-pole low-pass, in place: the output moves towards the input by the share k per sample. For
// 120 Hz k is about 0.034, for 900 Hz about 0.23. The slope is gentle, so grollen runs it twice.
void tiefpass(TSignal & s, double grenzFrequenz)
{
  const double k = 1.0 - std::exp(-2.0 * kPi * grenzFrequenz / kRate);
  double y = 0.0;
  for (float & x : s)
  {
    y += k * (x - y);
    x = static_cast<float>(y);
  }
}

// Band-pass of a state-variable filter; q around 1 is broad, 10 narrow.
void bandpass(TSignal & s, double mitte, double q)
{
  // The centre is capped at a sixth of the rate, 3675 Hz, where f reaches 1; this form of filter
  // becomes unstable when f grows much beyond that. A higher centre is therefore moved down, not
  // refused.
  const double f = 2.0 * std::sin(kPi * std::min(mitte, kRate / 6.0) / kRate);
  double tief = 0.0, band = 0.0;
  for (float & x : s)
  {
    // The order matters: hoch uses the low and band values of the previous sample, and tief then
    // takes in the band value just computed. Updating both from old values would be a different
    // filter with other limits of stability.
    const double hoch = x - tief - band / q;
    band += f * hoch;
    tief += f * band;
    x = static_cast<float>(band);
  }
}

// Draws one random number per sample, so a changed duration also shifts every later draw from the
// same generator.
TSignal rauschen(double sekunden, CKlangZufall & zufall)
{
  TSignal s(proben(sekunden));
  for (float & x : s)
    x = zufall.rauschen();
  return s;
}

// A sine whose frequency follows the function of time.
template <class FFrequenz>
TSignal gleitton(double sekunden, FFrequenz frequenz)
{
  // The phase is summed up step by step instead of being computed as frequency times time. A
  // changing frequency thus bends the wave without a jump in it, which would be heard as a click.
  // The function gets the time in seconds from the start of this tone.
  TSignal s(proben(sekunden));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    s[i] = static_cast<float>(std::sin(phase));
    phase += 2.0 * kPi * frequenz(static_cast<double>(i) / kRate) / kRate;
  }
  return s;
}

// The level halves once per half-life: with 0.18 s it is at a quarter after 0.36 s. The half-life
// must be above 0, or the first sample becomes 0 divided by 0.
void abklingen(TSignal & s, double halbwertszeit)
{
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(std::pow(0.5, static_cast<double>(i) / kRate / halbwertszeit));
}

// --- Instruments -------------------------------------------------------------------------------

// A plucked string (Karplus-Strong): warm, guitar- or harp-like.
TSignal gezupft(double frequenz, double sekunden, double daempfung, CKlangZufall & zufall)
{
  TSignal s(proben(sekunden));
  // The ring holds about one period of the tone, 100 samples for 220 Hz. Whole samples make the
  // pitch only approximate, more noticeably so for high notes. At least 2 are needed so that a
  // sample and its neighbour are different ones.
  const std::size_t laenge = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / frequenz));
  std::vector<float> ring(laenge);
  for (float & x : ring)
    x = zufall.rauschen();
  // A softer attack: the first pass of the loop smooths the noise burst.
  for (std::size_t i = 1; i < laenge; ++i)
    ring[i] = 0.5f * (ring[i] + ring[i - 1]);
  std::size_t pos = 0;
  for (float & x : s)
  {
    // Each sample played is replaced by the damped mean of itself and its neighbour, so every pass
    // takes off more of the high partials than of the low ones. The damping must stay below 1 for
    // the string to die away: at 0.996 and 100 samples, the roughly 220 passes of one second leave
    // about 0.41 of the level from the damping alone.
    const std::size_t naechste = (pos + 1) % laenge;
    const float neu = static_cast<float>(daempfung * 0.5 * (ring[pos] + ring[naechste]));
    x = ring[pos];
    ring[pos] = neu;
    pos = naechste;
  }
  huelle(s, 0.002, 0.05);
  return s;
}

// A bell or chime: inharmonic partials, each dying away at its own pace.
TSignal glocke(double frequenz, double sekunden, double nachklang)
{
  // Per partial: its multiple of the base frequency, its starting level and its share of the
  // half-life. With a half-life of 0.5 s the partial at 5.4 halves every 0.125 s.
  static const double kTeile[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.76, 0.35, 0.4}, {5.4, 0.2, 0.25}, {8.93, 0.1, 0.15}};
  TSignal s(proben(sekunden));
  for (const auto & teil : kTeile)
  {
    const double f = frequenz * teil[0];
    // Partials above about 10023 Hz are left out, because beyond half the rate they would fold
    // back as false lower tones. A bell of 1900 Hz keeps the first three and loses those at 10260
    // and 16967 Hz.
    if (f > kRate / 2.2)
      continue;
    // The half-life turned into a factor per sample, so the loop needs one multiplication instead
    // of a power for each sample.
    const double schwund = std::pow(0.5, 1.0 / (kRate * nachklang * teil[2]));
    double pegel = teil[1];
    for (std::size_t i = 0; i < s.size(); ++i)
    {
      s[i] += static_cast<float>(pegel * std::sin(2.0 * kPi * f * static_cast<double>(i) / kRate));
      pegel *= schwund;
    }
  }
  huelle(s, 0.003, 0.03);
  return s;
}

// Wooden bars: a sine with a quickly fading fourth partial.
TSignal marimba(double frequenz, double sekunden)
{
  // The overtone halves every 0.04 s, the base tone every 0.25 s, so only the stroke sounds woody.
  // The decay does not depend on the duration asked for; a longer one just lets the tone ring out
  // further.
  TSignal s(proben(sekunden));
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const double t = static_cast<double>(i) / kRate;
    s[i] = static_cast<float>(std::sin(2.0 * kPi * frequenz * t) * std::pow(0.5, t / 0.25) +
                              0.35 * std::sin(2.0 * kPi * frequenz * 3.9 * t) * std::pow(0.5, t / 0.04));
  }
  huelle(s, 0.002, 0.03);
  return s;
}

// A soft pad: slightly detuned sines of the chord, slow in and out.
TSignal flaeche(const std::vector<double> & frequenzen, double sekunden)
{
  // Three sines per note, 0.3 percent apart: at 200 Hz the outer ones beat against the middle one
  // 0.6 times a second, which gives the slow shimmer. The notes are added without scaling, so a
  // chord can exceed 1 and has to be brought down by the caller.
  TSignal s(proben(sekunden));
  for (double f : frequenzen)
    for (double verstimmung : {0.997, 1.0, 1.003})
      for (std::size_t i = 0; i < s.size(); ++i)
      {
        const double t = static_cast<double>(i) / kRate;
        const double ton = std::sin(2.0 * kPi * f * verstimmung * t) + 0.25 * std::sin(4.0 * kPi * f * verstimmung * t);
        s[i] += static_cast<float>(ton / 3.0);
      }
  // Each ramp is held to a third of the duration, so that rise and fall do not overlap in a short
  // pad: at 1.5 s both last 0.5 s.
  huelle(s, std::min(0.6, sekunden / 3), std::min(0.8, sekunden / 3));
  return s;
}

// The base tone and its octave share a half-life of 0.6 s; the release at the end takes what is
// left down to 0.
TSignal bass(double frequenz, double sekunden)
{
  TSignal s(proben(sekunden));
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const double t = static_cast<double>(i) / kRate;
    s[i] = static_cast<float>((std::sin(2.0 * kPi * frequenz * t) + 0.3 * std::sin(4.0 * kPi * frequenz * t)) *
                              std::pow(0.5, t / 0.6));
  }
  huelle(s, 0.01, 0.08);
  return s;
}

// A soft hand drum: a falling sine thump.
TSignal trommel(double frequenz, CKlangZufall & zufall)
{
  // The pitch starts at 1.6 times the given one and drops fast: a drum of 90 Hz begins at 144 and
  // is near 93 after 0.1 s.
  TSignal s = gleitton(0.35, [frequenz](double t) { return frequenz * (1.0 + 0.6 * std::exp(-t * 30.0)); });
  abklingen(s, 0.07);
  TSignal schlag = rauschen(0.02, zufall);
  tiefpass(schlag, 2000.0);
  mische(s, schlag, 0.0, 0.3);
  huelle(s, 0.001, 0.02);
  return s;
}

// Room: a small Schroeder reverberator, mixed in. A spread of a few dozen samples lengthens every
// delay line, so that the two sides of a stereo signal echo differently and the room sounds wide.
void hall(TSignal & s, double anteil, double nachhall, int spreizung = 0)
{
  // The delays are counted in samples at 44100 Hz and scaled to the rate in use: 1116 becomes 558,
  // or 569 with a spread of 23. Their lengths have few common multiples, so the echoes do not pile
  // up into one ringing tone.
  static const int kKamm[] = {1116, 1188, 1277, 1356};
  static const int kAllpass[] = {556, 441};
  TSignal nass(s.size(), 0.0f);
  for (int laenge : kKamm)
  {
    const int l = (laenge + spreizung) * kRate / 44100;
    std::vector<float> puffer(static_cast<std::size_t>(l), 0.0f);
    std::size_t pos = 0;
    float gefiltert = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
      // The combs run side by side, each fed with the dry signal. The smoothing in the loop passes
      // the lowest tones at full level, so nachhall alone sets how much returns per round and must
      // stay below 1, or the echo would not die away. The callers use 0.75 to 0.85.
      const float aus = puffer[pos];
      gefiltert = 0.7f * aus + 0.3f * gefiltert;
      puffer[pos] = s[i] + static_cast<float>(nachhall) * gefiltert;
      pos = (pos + 1) % puffer.size();
      nass[i] += aus * 0.25f;
    }
  }
  // The all-passes run one after the other over the sum of the combs and multiply the echoes into
  // a dense tail.
  for (int laenge : kAllpass)
  {
    const int l = (laenge + spreizung) * kRate / 44100;
    std::vector<float> puffer(static_cast<std::size_t>(l), 0.0f);
    std::size_t pos = 0;
    for (float & x : nass)
    {
      const float b = puffer[pos];
      const float aus = -x + b;
      puffer[pos] = x + 0.5f * b;
      pos = (pos + 1) % puffer.size();
      x = aus;
    }
  }
  // Fades between dry and echoed sound rather than adding, so a larger share makes the dry sound
  // softer. The length stays as it was: echoes past the end of the signal are lost, and a source
  // that should ring out needs silence or a fade at its end.
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>((1.0 - anteil) * s[i] + anteil * nass[i]);
}

// Raises quiet signals as well as lowering loud ones. Silence is left alone, as there is no peak
// to divide by.
void normiere(TSignal & s, double spitze)
{
  float hoechste = 0.0f;
  for (float x : s)
    hoechste = std::max(hoechste, std::fabs(x));
  if (hoechste <= 0.0f)
    return;
  const float faktor = static_cast<float>(spitze / hoechste);
  for (float & x : s)
    x *= faktor;
}

// Equal-power panning: -1 is hard left, 0 the middle, +1 hard right.
void mischeStereo(SStereo & ziel, const TSignal & quelle, double startSekunden, double gewicht, double lage)
{
  // The position becomes an angle from 0 to a quarter turn, and since the squares of cosine and
  // sine add up to 1, the power stays the same everywhere. The middle gives 0.707 on both sides, a
  // position of 0.6 about 0.31 left and 0.95 right. Values beyond hard left or right are clamped.
  const double winkel = (std::clamp(lage, -1.0, 1.0) + 1.0) * kPi / 4.0;
  mische(ziel.links, quelle, startSekunden, gewicht * std::cos(winkel));
  mische(ziel.rechts, quelle, startSekunden, gewicht * std::sin(winkel));
}

void gleicheLaenge(SStereo & s)
{
  const std::size_t laenge = std::max(s.links.size(), s.rechts.size());
  s.links.resize(laenge, 0.0f);
  s.rechts.resize(laenge, 0.0f);
}

// The sides are made equally long first, so that both echoes end at the same sample. The extra 23
// samples on the right make the two echoes differ.
void hallStereo(SStereo & s, double anteil, double nachhall)
{
  gleicheLaenge(s);
  hall(s.links, anteil, nachhall, 0);
  hall(s.rechts, anteil, nachhall, 23);
}

// Each release is counted back from the end of its own side, so the sides must already be equally
// long for the picture not to tilt while fading.
void huelleStereo(SStereo & s, double anstieg, double abklang)
{
  huelle(s.links, anstieg, abklang);
  huelle(s.rechts, anstieg, abklang);
}

// Both sides by one factor, so that the picture between them stays as it is.
void normiereStereo(SStereo & s, double spitze)
{
  float hoechste = 0.0f;
  for (const TSignal * seite : {&s.links, &s.rechts})
    for (float x : *seite)
      hoechste = std::max(hoechste, std::fabs(x));
  if (hoechste <= 0.0f)
    return;
  const float faktor = static_cast<float>(spitze / hoechste);
  for (TSignal * seite : {&s.links, &s.rechts})
    for (float & x : *seite)
      x *= faktor;
}

// --- Effects ----------------------------------------------------------------------------------

TSignal klick(double frequenz, double sekunden, CKlangZufall & zufall)
{
  // Band-limited noise with a tone an octave below it. The half-life is a sixth of the duration,
  // so the click has fallen to 1/64 when it ends, whatever its length.
  TSignal s = rauschen(sekunden, zufall);
  bandpass(s, frequenz, 3.0);
  TSignal ton = gleitton(sekunden, [frequenz](double) { return frequenz * 0.5; });
  mische(s, ton, 0.0, 0.4);
  abklingen(s, sekunden / 6.0);
  huelle(s, 0.0005, 0.005);
  normiere(s, 0.7);
  return s;
}

// Takes MIDI notes and starts them abstand seconds apart. Each bell lasts three half-lives, so its
// base tone is down to an eighth before the short release. Four notes 0.07 s apart with a
// half-life of 0.25 s last 0.96 s. Later notes overlap the earlier ones, hence the normalising at
// the end.
TSignal akkordGlocken(const std::vector<double> & noten, double abstand, double nachklang)
{
  TSignal s;
  for (std::size_t i = 0; i < noten.size(); ++i)
    mische(s, glocke(midiFrequenz(noten[i]), nachklang * 3.0, nachklang), abstand * static_cast<double>(i), 0.6);
  normiere(s, 0.7);
  return s;
}

// "Uh-oh": two falling sung notes, a sawtooth shaped by two vowel formants.
TSignal ohOh()
{
  TSignal s;
  // MIDI note and start in seconds. A note lasts 0.32 s, so the second begins 0.04 s before the
  // first has faded out.
  const double noten[][2] = {{67.0, 0.0}, {62.0, 0.28}};
  for (const auto & note : noten)
  {
    const double f0 = midiFrequenz(note[0]);
    TSignal stimme(proben(0.32));
    double phase = 0.0;
    for (std::size_t i = 0; i < stimme.size(); ++i)
    {
      const double t = static_cast<double>(i) / kRate;
      // The phase counts whole periods, not radians; its fractional part, stretched to -1 to 1, is
      // the sawtooth. The inner sine is a vibrato of 1 percent, 5.5 times a second.
      phase += f0 * (1.0 + 0.01 * std::sin(2.0 * kPi * 5.5 * t)) / kRate;
      stimme[i] = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
    }
    // Each formant needs a copy of its own, as bandpass overwrites its input; filtering one signal
    // twice would leave only what both bands share.
    TSignal a = stimme, b = stimme;
    bandpass(a, 600.0, 5.0);
    bandpass(b, 1000.0, 6.0);
    for (std::size_t i = 0; i < stimme.size(); ++i)
      stimme[i] = a[i] + 0.6f * b[i];
    huelle(stimme, 0.03, 0.09);
    mische(s, stimme, note[1], 1.0);
  }
  normiere(s, 0.7);
  return s;
}

TSignal grollen(double sekunden, CKlangZufall & zufall)
{
  TSignal s = rauschen(sekunden, zufall);
  tiefpass(s, 120.0);
  tiefpass(s, 120.0);
  TSignal brummen = gleitton(sekunden, [](double t) { return 38.0 + 4.0 * std::sin(t * 3.1); });
  // The two low-passes take away most of the noise's level. Without bringing it back up here, the
  // hum mixed in next would drown it.
  normiere(s, 1.0);
  mische(s, brummen, 0.0, 0.5);
  // Surges of the quake.
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    // The factor moves between 0.2 and 1, so the rumble swells and sinks but does not stop.
    const double t = static_cast<double>(i) / kRate;
    s[i] *= static_cast<float>(0.6 + 0.4 * std::sin(t * 7.0) * std::sin(t * 2.3));
  }
  huelle(s, 0.4, 0.8);
  normiere(s, 0.85);
  return s;
}

TSignal krach(CKlangZufall & zufall)
{
  TSignal s = rauschen(1.6, zufall);
  tiefpass(s, 1500.0);
  abklingen(s, 0.25);
  TSignal dumpf = gleitton(0.8, [](double t) { return 60.0 * (1.0 + 1.5 * std::exp(-t * 12.0)); });
  abklingen(dumpf, 0.18);
  mische(s, dumpf, 0.0, 1.2);
  // Falling pieces after the crash.
  for (int i = 0; i < 7; ++i)
  {
    // Pieces start at 1.2 s at the latest and last 0.08 s, so they end within the 1.6 s of the
    // crash and the closing fade still covers its real end.
    TSignal stueck = rauschen(0.08, zufall);
    bandpass(stueck, zufall.zwischen(800.0, 3000.0), 4.0);
    abklingen(stueck, 0.02);
    mische(s, stueck, zufall.zwischen(0.2, 1.2), 0.5);
  }
  huelle(s, 0.002, 0.2);
  normiere(s, 0.85);
  return s;
}

TSignal alarm()
{
  // Changes between 880 and 660 Hz every 0.15 s, four pairs in 1.2 s. Because gleitton carries the
  // phase over, the changes do not click.
  TSignal s = gleitton(1.2, [](double t) { return std::fmod(t, 0.3) < 0.15 ? 880.0 : 660.0; });
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = s[i] > 0 ? 0.6f + 0.4f * s[i] : -0.6f + 0.4f * s[i]; // a brighter, rounder square
  tiefpass(s, 3000.0);
  huelle(s, 0.01, 0.05);
  normiere(s, 0.6);
  return s;
}

TSignal blasen(CKlangZufall & zufall, int anzahl, double sekunden)
{
  TSignal s(proben(sekunden), 0.0f);
  for (int i = 0; i < anzahl; ++i)
  {
    // Each bubble's pitch climbs to three times its start over its own duration, at most 0.08 s.
    const double start = zufall.zwischen(300.0, 900.0);
    const double dauer = zufall.zwischen(0.03, 0.08);
    TSignal blase = gleitton(dauer, [start, dauer](double t) { return start * (1.0 + 2.0 * t / dauer); });
    abklingen(blase, dauer / 3.0);
    huelle(blase, 0.003, 0.01);
    // The latest start leaves room for the whole bubble; if the signal is shorter than one bubble,
    // the limit becomes 0 instead of negative. The sum is returned without normalising, so callers
    // set its level.
    mische(s, blase, zufall.zwischen(0.0, std::max(0.0, sekunden - dauer)), zufall.zwischen(0.3, 0.8));
  }
  return s;
}

TSignal sonar()
{
  TSignal s;
  // The ping returns after 0.45 and 0.9 s at levels of 0.35 and about 0.12. The room is applied to
  // the finished row, so that all three share it.
  for (int echo = 0; echo < 3; ++echo)
  {
    TSignal ping = gleitton(1.0, [](double) { return 1250.0; });
    abklingen(ping, 0.18);
    huelle(ping, 0.004, 0.1);
    mische(s, ping, echo * 0.45, std::pow(0.35, echo));
  }
  hall(s, 0.3, 0.75);
  normiere(s, 0.6);
  return s;
}

TSignal moewe(CKlangZufall & zufall)
{
  TSignal s;
  for (int ruf = 0; ruf < 3; ++ruf)
  {
    // Each cry falls by 35 percent with a quiver 28 times a second. It lasts at most 0.3 s while
    // the next starts after 0.32 s, so the cries stay apart.
    const double hoch = zufall.zwischen(1500.0, 1900.0);
    const double dauer = zufall.zwischen(0.18, 0.3);
    TSignal schrei = gleitton(dauer, [hoch, dauer](double t) {
      const double x = t / dauer;
      return hoch * (1.0 - 0.35 * x) * (1.0 + 0.05 * std::sin(2.0 * kPi * 28.0 * t));
    });
    // Harsh partials make it a call rather than a whistle.
    for (float & x : schrei)
      x = std::tanh(3.0f * x);
    bandpass(schrei, hoch, 1.5);
    huelle(schrei, 0.02, 0.05);
    mische(s, schrei, ruf * 0.32, ruf == 2 ? 0.7 : 1.0);
  }
  normiere(s, 0.55);
  return s;
}

TSignal welle(double sekunden, CKlangZufall & zufall)
{
  TSignal s = rauschen(sekunden, zufall);
  tiefpass(s, 900.0);
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    // The squared sine rises from 0 and returns to it, so no further envelope is needed. The
    // second factor falls from 1 to 0.6, which puts more weight on the breaking of the wave than
    // on its running out.
    const double x = static_cast<double>(i) / static_cast<double>(s.size());
    s[i] *= static_cast<float>(std::pow(std::sin(kPi * x), 2.0) * (0.6 + 0.4 * (1.0 - x)));
  }
  normiere(s, 0.7);
  return s;
}

TSignal brueller(double grund, double sekunden, CKlangZufall & zufall)
{
  TSignal s(proben(sekunden));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const double t = static_cast<double>(i) / kRate;
    // The pitch arches up to 30 percent higher in the middle and back. The random 4 percent is
    // drawn anew for each sample and roughens the voice.
    const double f = grund * (1.0 + 0.3 * std::sin(kPi * t / sekunden)) * (1.0 + 0.04 * zufall.rauschen());
    phase += f / kRate;
    s[i] = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
  }
  TSignal rau = rauschen(sekunden, zufall);
  // The filters follow the pitch: at 95 Hz the hoarse noise lies around 380 Hz and everything is
  // dulled above 760 Hz. Another base pitch thus gives a larger or smaller animal, not just a
  // shifted tone.
  bandpass(rau, grund * 4.0, 1.0);
  mische(s, rau, 0.0, 0.8);
  tiefpass(s, grund * 8.0);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(std::sin(kPi * static_cast<double>(i) / static_cast<double>(s.size())));
  huelle(s, 0.05, 0.1);
  normiere(s, 0.8);
  return s;
}

TSignal trompete(CKlangZufall & zufall)
{
  TSignal s(proben(1.3));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const double t = static_cast<double>(i) / kRate;
    // Slides from 300 to 550 Hz within the first 0.3 s and holds there, wavering by 3 percent six
    // times a second.
    const double f = (300.0 + 250.0 * std::min(1.0, t / 0.3)) * (1.0 + 0.03 * std::sin(2.0 * kPi * 6.0 * t));
    phase += f / kRate;
    s[i] = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
  }
  TSignal atem = rauschen(1.3, zufall);
  bandpass(atem, 1200.0, 2.0);
  mische(s, atem, 0.0, 0.3);
  tiefpass(s, 2500.0);
  huelle(s, 0.08, 0.3);
  normiere(s, 0.7);
  return s;
}

// Many people talking at a distance: each voice a band of noise opened in syllables.
TSignal murmeln(double sekunden, CKlangZufall & zufall, int stimmen)
{
  TSignal s(proben(sekunden), 0.0f);
  for (int v = 0; v < stimmen; ++v)
  {
    TSignal stimme = rauschen(sekunden, zufall);
    bandpass(stimme, zufall.zwischen(350.0, 900.0), 3.0);
    const double silben = zufall.zwischen(3.0, 5.0);
    const double versatz = zufall.zwischen(0.0, 10.0);
    for (std::size_t i = 0; i < stimme.size(); ++i)
    {
      // The shift of up to 10 s keeps the voices from starting their syllables and phrases
      // together.
      const double t = static_cast<double>(i) / kRate + versatz;
      // The negative half of the sine is cut to 0, which leaves a gap after each syllable; the
      // inner sine makes their pace uneven.
      const double silbe = std::max(0.0, std::sin(2.0 * kPi * silben * t + 2.0 * std::sin(t * 1.3)));
      // Phrases last about 2.5 s, loud for some 87 percent of the time and at a fifth of the level
      // for the rest. The length is drawn for each sample, which frays the edges and costs one
      // random number per sample on top of the one for the noise.
      const double satz = std::sin(kPi * std::fmod(t / zufall.zwischen(2.5, 2.6), 1.0)) > 0.2 ? 1.0 : 0.2;
      stimme[i] *= static_cast<float>(silbe * satz);
    }
    mische(s, stimme, 0.0, 1.0);
  }
  tiefpass(s, 1600.0);
  normiere(s, 0.5);
  return s;
}

TSignal vogelTriller(CKlangZufall & zufall)
{
  TSignal s;
  const double grund = zufall.zwischen(2500.0, 3800.0);
  // Four to eight notes, each 0.06 s long and 0.08 s after the last, each sliding up by 18
  // percent.
  const int toene = 4 + zufall.ganz(5);
  for (int i = 0; i < toene; ++i)
  {
    TSignal ton = gleitton(0.06, [grund](double t) { return grund * (1.0 + 3.0 * t); });
    huelle(ton, 0.01, 0.02);
    mische(s, ton, i * 0.08, 0.5);
  }
  return s;
}

TSignal grillen(double sekunden, CKlangZufall & zufall)
{
  TSignal s(proben(sekunden), 0.0f);
  const double f = zufall.zwischen(4200.0, 4800.0);
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const double t = static_cast<double>(i) / kRate;
    // A chirp fills the first 0.3 s of every 0.9 s and is switched on and off 30 times a second,
    // which makes nine pulses. The low-pass afterwards softens the hard switching.
    const double zirp = std::fmod(t, 0.9) < 0.3 && std::sin(2.0 * kPi * 30.0 * t) > 0.3 ? 1.0 : 0.0;
    s[i] = static_cast<float>(zirp * std::sin(2.0 * kPi * f * t));
  }
  tiefpass(s, 6000.0);
  return s;
}

// The setting a file belongs to, by its folder or its name.
std::string stilVon(const std::string & ordner, const std::string & stamm)
{
  // For each setting the folder and the name are tested together before the next setting is tried,
  // so a name can outrank its folder: a file with "strand" in its name gets that style even in the
  // folder tiefsee. The comparison is case-sensitive.
  for (const char * stil : {"strand", "safari", "tiefsee"})
    if (ordner == stil || stamm.find(stil) != std::string::npos)
      return stil;
  return "global";
}

bool enthaelt(const std::string & text, const char * teil) { return text.find(teil) != std::string::npos; }

// The first word found decides, so a special word must be tested before a general one it contains:
// "radioknopf" also contains "knopf" and would otherwise end as the plain click at the bottom. A
// new word belongs above any shorter one that would catch it.
TSignal effekt(const std::string & stamm, CKlangZufall & zufall)
{
  if (enthaelt(stamm, "radioknopf"))
  {
    TSignal s = klick(2600.0, 0.05, zufall);
    // The bell runs on after the 0.05 s click, so the sound lasts about 0.26 s.
    mische(s, glocke(midiFrequenz(88), 0.25, 0.05), 0.01, 0.25);
    normiere(s, 0.7);
    return s;
  }
  if (enthaelt(stamm, "loslassen"))
    return klick(1400.0, 0.04, zufall);
  if (enthaelt(stamm, "ohoh"))
    return ohOh();
  if (enthaelt(stamm, "krach"))
    return krach(zufall);
  if (enthaelt(stamm, "erdbeben") || enthaelt(stamm, "grollen"))
    return grollen(2.5, zufall);
  if (enthaelt(stamm, "alarm") || enthaelt(stamm, "sirene"))
    return alarm();
  if (enthaelt(stamm, "animateur"))
    return akkordGlocken({72, 76, 79, 84}, 0.07, 0.25);
  if (enthaelt(stamm, "bauarbeiter"))
  {
    TSignal s;
    for (int i = 0; i < 2; ++i)
    {
      TSignal schlag = klick(3200.0, 0.12, zufall);
      mische(schlag, glocke(1900.0, 0.4, 0.08), 0.0, 0.4);
      mische(s, schlag, i * 0.16, 1.0);
    }
    normiere(s, 0.7);
    return s;
  }
  if (enthaelt(stamm, "berater"))
    return akkordGlocken({76, 72}, 0.16, 0.3);
  if (enthaelt(stamm, "spion"))
    return akkordGlocken({69, 72, 68}, 0.14, 0.2);
  if (enthaelt(stamm, "blubb") || enthaelt(stamm, "blase"))
  {
    TSignal s = blasen(zufall, 14, 1.0);
    normiere(s, 0.6);
    return s;
  }
  if (enthaelt(stamm, "sonar"))
    return sonar();
  if (enthaelt(stamm, "moewe"))
    return moewe(zufall);
  if (enthaelt(stamm, "brandung") || enthaelt(stamm, "welle"))
    return welle(3.0, zufall);
  if (enthaelt(stamm, "loewe"))
    return brueller(95.0, 1.4, zufall);
  if (enthaelt(stamm, "elefant"))
    return trompete(zufall);
  if (enthaelt(stamm, "murmeln") || enthaelt(stamm, "menge") || enthaelt(stamm, "publikum"))
  {
    TSignal s = murmeln(2.5, zufall, 8);
    huelle(s, 0.3, 0.5);
    return s;
  }
  if (enthaelt(stamm, "knopf") || enthaelt(stamm, "klick"))
    return klick(2200.0, 0.05, zufall);
  // A name nobody foresaw: a short chime of its own.
  const double grund = 67.0 + zufall.ganz(12);
  // The second note lies 4 or 7 semitones above the first, a major third or a fifth, so even a
  // chance pair sounds consonant.
  return akkordGlocken({grund, grund + 4.0 + zufall.ganz(2) * 3.0}, 0.1, 0.25);
}

// --- Music ------------------------------------------------------------------------------------

struct SStil
{
  int grundton;               // MIDI note of the key's tonic
  std::vector<int> leiter;    // the scale, semitones above the tonic
  double tempo;               // beats per minute
  int instrument;             // 0 plucked, 1 marimba, 2 bells
  bool trommeln;
  double hallAnteil;
  std::vector<std::vector<int>> folgen; // chord progressions, scale degrees (0 = tonic)
};

// Draws the tonic first and then the tempo, each within a small range, so that pieces of one style
// differ. A style without a branch of its own gets the last entry. Progressions count steps of the
// scale, not semitones, so the same numbers give other chords in dur than in dorisch.
SStil stilFuer(const std::string & stil, CKlangZufall & zufall)
{
  const std::vector<int> dur{0, 2, 4, 5, 7, 9, 11};
  const std::vector<int> dorisch{0, 2, 3, 5, 7, 9, 10};
  if (stil == "strand")
    return {62 + zufall.ganz(3), dur, 100.0 + zufall.ganz(12), 1, false, 0.25, {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 4, 5, 3}}};
  if (stil == "safari")
    return {57 + zufall.ganz(3), dur, 92.0 + zufall.ganz(10), 0, true, 0.2, {{0, 3, 0, 4}, {0, 4, 3, 0}, {5, 3, 0, 4}}};
  if (stil == "tiefsee")
    return {55 + zufall.ganz(3), dorisch, 66.0 + zufall.ganz(8), 2, false, 0.45, {{0, 3, 6, 0}, {0, 6, 3, 4}, {0, 2, 3, 0}}};
  return {60 + zufall.ganz(3), dur, 96.0 + zufall.ganz(8), 0, false, 0.3, {{0, 5, 3, 4}, {0, 3, 0, 4}, {3, 4, 0, 0}}};
}

int leiterNote(const SStil & stil, int stufe)
{
  const int n = static_cast<int>(stil.leiter.size());
  // Rounds the octave down for negative steps too, where plain division would round towards 0 and
  // leave a negative index. With seven notes, step 9 is octave 1, index 2; step -1 is octave -1,
  // index 6, which in dur lies one semitone below the tonic.
  const int oktave = stufe >= 0 ? stufe / n : -((-stufe + n - 1) / n);
  return stil.grundton + 12 * oktave + stil.leiter[static_cast<std::size_t>(stufe - oktave * n)];
}

// Notes get a least length, so quick ones ring on over their successors instead of being cut off.
// Of the three instruments only the plucked string draws random numbers.
TSignal melodieNote(const SStil & stil, double frequenz, double dauer, CKlangZufall & zufall)
{
  switch (stil.instrument)
  {
  case 1:
    return marimba(frequenz, std::max(dauer, 0.8));
  case 2:
    return glocke(frequenz, std::max(dauer * 2.0, 2.0), 0.5);
  default:
    return gezupft(frequenz, std::max(dauer * 1.5, 1.2), 0.996, zufall);
  }
}

SStereo musikStueck(const std::string & stilName, CKlangZufall & zufall)
{
  const SStil stil = stilFuer(stilName, zufall);
  const std::vector<int> & folge = stil.folgen[static_cast<std::size_t>(zufall.ganz(static_cast<int>(stil.folgen.size())))];
  // At a tempo of 100 a beat lasts 0.6 s, a bar 2.4 s and the 16 bars 38.4 s, followed by whatever
  // still rings.
  const double schlag = 60.0 / stil.tempo;
  const int takte = 16;
  const double taktDauer = 4.0 * schlag;
  TSignal flaechen, baesse, melodie, rhythmus;

  int stufe = 7 + zufall.ganz(3); // the melody moves around the tonic an octave up
  for (int takt = 0; takt < takte; ++takt)
  {
    const bool letzter = takt == takte - 1;
    // The progression repeats until the last bar, which goes to the tonic whatever would come
    // next, so the piece ends at rest.
    const int akkord = letzter ? 0 : folge[static_cast<std::size_t>(takt % folge.size())];
    const double beginn = takt * taktDauer;
    std::vector<double> akkordFrequenzen;
    // Every other step of the scale makes a triad: on step 4 in dur these are 7, 11 and 14
    // semitones above the tonic, here moved down an octave to stay below the melody.
    for (int ton : {0, 2, 4})
      akkordFrequenzen.push_back(midiFrequenz(leiterNote(stil, akkord + ton) - 12));
    // The pad outlasts its bar by 0.4 s, so its fade-out covers the slow rise of the next one and
    // no hole opens at the bar line.
    mische(flaechen, flaeche(akkordFrequenzen, letzter ? taktDauer * 1.5 : taktDauer + 0.4), beginn, 1.0);
    const double grundFrequenz = midiFrequenz(leiterNote(stil, akkord) - 24);
    mische(baesse, bass(grundFrequenz, schlag * 1.8), beginn, 1.0);
    // A second bass note falls on the third beat, half the time a fifth higher (1.5 times the
    // frequency).
    if (!letzter)
      mische(baesse, bass(grundFrequenz * (zufall.naechste() < 0.5 ? 1.5 : 1.0), schlag * 1.8), beginn + 2 * schlag, 0.8);

    // Eighths; strong beats land on a chord tone, the others walk by step.
    const int achtel = letzter ? 1 : 8;
    for (int a = 0; a < achtel; ++a)
    {
      // Of the eight eighths, numbers 0 and 4 are strong, which are the first and third beats.
      // Those are always played, while each of the others is left out with a chance of 45 percent.
      const bool stark = a % 4 == 0;
      if (!stark && zufall.naechste() < 0.45)
        continue;
      if (stark)
        stufe = akkord + 7 + 2 * zufall.ganz(3);
      else
        stufe += zufall.ganz(5) - 2;
      // Holds the melody between steps 5 and 13 of the scale, strong notes included: on chord 5
      // the highest choice, 5 + 7 + 4 = 16, becomes 13.
      stufe = std::clamp(stufe, 5, 13);
      if (letzter)
        stufe = 7;
      const double laenge = (stark ? 2.0 : 1.0) * schlag / 2.0;
      mische(melodie, melodieNote(stil, midiFrequenz(leiterNote(stil, stufe)), laenge, zufall), beginn + a * schlag / 2.0,
             stark ? 1.0 : 0.75);
    }
    if (stil.trommeln && !letzter)
      for (int s = 0; s < 4; ++s)
      {
        // Low drum on beats one and three, high drum on two and four, the first beat loudest; now
        // and then a light stroke falls between beats.
        mische(rhythmus, trommel(s % 2 == 0 ? 90.0 : 140.0, zufall), beginn + s * schlag, s == 0 ? 1.0 : 0.6);
        if (zufall.naechste() < 0.4)
          mische(rhythmus, trommel(180.0, zufall), beginn + (s + 0.5) * schlag, 0.35);
      }
  }
  // Each layer is brought to the same peak first, so the weights below are true proportions,
  // however many notes a layer happens to hold.
  normiere(flaechen, 1.0);
  normiere(baesse, 1.0);
  normiere(melodie, 1.0);
  // The band on a stage: bass in the middle, the melody a little left, drums a little right, the
  // pads wide (the same chords again a moment later on the other side).
  SStereo stueck;
  mischeStereo(stueck, flaechen, 0.0, 0.16, 0.6);
  mischeStereo(stueck, flaechen, 0.017, 0.16, -0.6);
  mischeStereo(stueck, baesse, 0.0, 0.3, 0.0);
  mischeStereo(stueck, melodie, 0.0, 0.45, -0.3);
  // Styles without drums leave this layer empty.
  if (!rhythmus.empty())
  {
    normiere(rhythmus, 1.0);
    mischeStereo(stueck, rhythmus, 0.0, 0.22, 0.35);
  }
  // The order counts: the fade comes after the room so that it also takes down the echo, which
  // hall cuts off at the signal's end, and the scaling comes last so that the peak is exactly the
  // one asked for.
  hallStereo(stueck, stil.hallAnteil, 0.8);
  huelleStereo(stueck, 0.3, 2.5);
  normiereStereo(stueck, kSpitzeMusik);
  return stueck;
}

SStereo atmosphaere(const std::string & stil, CKlangZufall & zufall)
{
  const double sekunden = 24.0;
  SStereo s;
  // Both sides start at full length with silence, so every sound can be placed freely. What runs
  // past the end lengthens them for now and is cut below.
  s.links.assign(proben(sekunden), 0.0f);
  s.rechts.assign(proben(sekunden), 0.0f);
  // Each sound of the scene comes from a place of its own.
  const auto irgendwo = [&zufall] { return zufall.zwischen(-0.8, 0.8); };
  if (stil == "strand")
  {
    // Waves of 5 to 7 s start 5 to 7.5 s apart, so they sometimes overlap and sometimes leave a
    // short calm.
    for (double t = 0.0; t < sekunden - 2.0; t += zufall.zwischen(5.0, 7.5))
      mischeStereo(s, welle(zufall.zwischen(5.0, 7.0), zufall), t, 0.8, irgendwo());
    mischeStereo(s, murmeln(sekunden, zufall, 5), 0.0, 0.3, -0.5);
    mischeStereo(s, murmeln(sekunden, zufall, 5), 0.0, 0.3, 0.5);
    for (int i = 0; i < 2; ++i)
      mischeStereo(s, moewe(zufall), zufall.zwischen(2.0, sekunden - 3.0), 0.3, irgendwo());
  }
  else if (stil == "safari")
  {
    // Each side gets noise of its own, which sounds wide where one shared noise would sit in the
    // middle. The position also shifts the slow gusts, so they do not swell on both sides at once.
    for (double lage : {-0.7, 0.7})
    {
      TSignal wind = rauschen(sekunden, zufall);
      tiefpass(wind, 400.0);
      for (std::size_t i = 0; i < wind.size(); ++i)
        wind[i] *= static_cast<float>(0.6 + 0.4 * std::sin(static_cast<double>(i) / kRate * 0.5 + lage));
      normiere(wind, 1.0);
      mischeStereo(s, wind, 0.0, 0.3, lage);
    }
    TSignal zirpen = grillen(sekunden, zufall);
    mischeStereo(s, zirpen, 0.0, 0.08, irgendwo());
    for (int i = 0; i < 6; ++i)
      mischeStereo(s, vogelTriller(zufall), zufall.zwischen(0.5, sekunden - 1.0), 0.25, irgendwo());
    for (int i = 0; i < 3; ++i)
      mischeStereo(s, trommel(70.0, zufall), zufall.zwischen(1.0, sekunden - 1.0), 0.3, irgendwo());
  }
  else if (stil == "tiefsee")
  {
    // 55 and 82.5 Hz stand 3 to 2, a pure fifth; both drift by about half a hertz at different
    // speeds, so the drone does not stand still.
    TSignal tief = gleitton(sekunden, [](double t) { return 55.0 + 0.4 * std::sin(t * 0.3); });
    TSignal quinte = gleitton(sekunden, [](double t) { return 82.5 + 0.5 * std::sin(t * 0.23); });
    mischeStereo(s, tief, 0.0, 0.35, -0.2);
    mischeStereo(s, quinte, 0.0, 0.2, 0.3);
    mischeStereo(s, blasen(zufall, 20, sekunden), 0.0, 0.25, -0.6);
    mischeStereo(s, blasen(zufall, 20, sekunden), 0.0, 0.25, 0.6);
    for (int i = 0; i < 2; ++i)
    {
      const double hoch = zufall.zwischen(300.0, 500.0);
      TSignal gesang = gleitton(3.0, [hoch](double t) { return hoch * (1.0 + 0.3 * std::sin(t * 1.4)); });
      huelle(gesang, 1.0, 1.2);
      mischeStereo(s, gesang, zufall.zwischen(2.0, sekunden - 4.0), 0.12, irgendwo());
    }
    hallStereo(s, 0.4, 0.85);
  }
  else
  {
    // The same chord comes 21 ms later on the other side, which spreads it without needing a
    // second pad.
    const TSignal akkord = flaeche({midiFrequenz(48), midiFrequenz(55), midiFrequenz(64)}, sekunden);
    mischeStereo(s, akkord, 0.0, 0.3, -0.6);
    mischeStereo(s, akkord, 0.021, 0.3, 0.6);
    for (double lage : {-0.8, 0.8})
    {
      TSignal luft = rauschen(sekunden, zufall);
      tiefpass(luft, 500.0);
      mischeStereo(s, luft, 0.0, 0.15, lage);
    }
  }
  // Cuts off what hangs over the end. This has to come before the fade, or the release would fall
  // on the overhang and the file would stop abruptly.
  s.links.resize(proben(sekunden));
  s.rechts.resize(proben(sekunden));
  huelleStereo(s, 1.0, 1.5);
  normiereStereo(s, kSpitzeAthmo);
  return s;
}

// --- Files ------------------------------------------------------------------------------------

void schreibeLE(std::string & ziel, std::uint32_t wert, int bytes)
{
  // Lowest byte first, as WAV requires, independent of the byte order of the machine.
  for (int i = 0; i < bytes; ++i)
    ziel.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

// Interleaved 16-bit PCM of one or two channels of the same length.
std::string alsWav(const std::vector<const TSignal *> & kanaele)
{
  // Needs at least one channel, and none may be shorter than the first. The channel count sets the
  // layout: one sample of each channel in turn, left before right.
  const std::size_t anzahl = kanaele.size();
  const std::size_t laenge = kanaele.front()->size();
  std::string daten;
  daten.reserve(laenge * anzahl * 2 + 44);
  const std::uint32_t bytes = static_cast<std::uint32_t>(laenge * anzahl * 2);
  daten += "RIFF";
  // The RIFF size counts what follows this field: the remaining 36 bytes of the 44-byte header and
  // the samples.
  schreibeLE(daten, 36 + bytes, 4);
  daten += "WAVEfmt ";
  schreibeLE(daten, 16, 4);
  schreibeLE(daten, 1, 2); // PCM
  schreibeLE(daten, static_cast<std::uint32_t>(anzahl), 2);
  schreibeLE(daten, kRate, 4);
  // Bytes per second, then bytes per step of all channels together: 44100 and 2 for mono, 88200
  // and 4 for stereo.
  schreibeLE(daten, static_cast<std::uint32_t>(kRate * 2 * anzahl), 4);
  schreibeLE(daten, static_cast<std::uint32_t>(2 * anzahl), 2);
  schreibeLE(daten, 16, 2);
  daten += "data";
  schreibeLE(daten, bytes, 4);
  for (std::size_t i = 0; i < laenge; ++i)
    for (const TSignal * kanal : kanaele)
    {
      // Clamped first, because a value beyond full scale would wrap around to the opposite sign in
      // 16 bits and crackle. Full scale is 32767 both ways, so -32768 does not occur.
      const long wert = std::lround(std::clamp((*kanal)[i], -1.0f, 1.0f) * 32767.0f);
      schreibeLE(daten, static_cast<std::uint32_t>(static_cast<std::int16_t>(wert)) & 0xFFFF, 2);
    }
  return daten;
}

std::string alsWav(const TSignal & s) { return alsWav(std::vector<const TSignal *>{&s}); }

// Takes the signal by non-const reference because the shorter side is padded in place.
std::string alsWav(SStereo & s)
{
  gleicheLaenge(s);
  return alsWav(std::vector<const TSignal *>{&s.links, &s.rechts});
}

bool schreibeWennGeaendert(const std::filesystem::path & pfad, const std::string & inhalt)
{
  {
    // The block closes the old file before the same path is opened for writing below.
    std::ifstream alt(pfad, std::ios::binary);
    if (alt)
    {
      const std::string bisher((std::istreambuf_iterator<char>(alt)), std::istreambuf_iterator<char>());
      // Equal content counts as success and leaves the file and its time stamp untouched, so steps
      // that depend on it need not run again.
      if (bisher == inhalt)
        return true;
    }
  }
  std::error_code fehler;
  // The error code only keeps this call from throwing. If the folder could not be made, opening
  // the file fails and the result is false.
  std::filesystem::create_directories(pfad.parent_path(), fehler);
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus << inhalt;
  return static_cast<bool>(aus);
}

std::string musikOrdner(const std::filesystem::path & wurzel)
{
  std::ifstream ein(wurzel / "global/data/config/PfadeVerzeichnis.cfg");
  std::string name, gleich, wert;
  std::string zeile;
  while (std::getline(ein, zeile))
  {
    std::istringstream teile(zeile);
    // Name, sign and value must be separated by blanks, and the value ends at the first blank. The
    // first matching line wins; without the file or the entry the default below applies.
    if (teile >> name >> gleich >> wert && name == "%Musik%" && gleich == "=")
      return wert;
  }
  return "musik/";
}

enum class EArt
{
  Effekt,
  Musik,
  Athmo
};

// The jobs are kept in a map by target path, so a file named in several lists is made once, with
// the kind given by the list read last.
struct SAuftrag
{
  std::filesystem::path ziel;
  std::string ordner; // the setting folder the list lies in
  EArt art;
};

// Reads the whole list as words separated by blanks. Word 0 is the opening brace, so the first
// entry takes words 1 to 4 with the file at 3, the next one words 5 to 8 with the file at 7. An
// entry cut short at the end is ignored, and a list that cannot be opened yields no words and no
// jobs.
void leseSoundliste(const std::filesystem::path & datei, const std::filesystem::path & ordner,
                    std::map<std::filesystem::path, SAuftrag> & auftraege)
{
  std::ifstream ein(datei);
  std::string wort;
  std::vector<std::string> woerter;
  while (ein >> wort)
    woerter.push_back(wort);
  // { name = file mode ... }: four words per entry after the opening brace, up to the closing one.
  for (std::size_t i = 1; i + 3 < woerter.size() && woerter[i] != "}"; i += 4)
  {
    const std::string & klang = woerter[i + 2];
    // A leading % marks a path variable, which is not resolved here; the entry is reported and the
    // loop goes on with the next four words.
    if (klang.empty() || klang[0] == '%')
    {
      std::cerr << datei.string() << ": " << klang << " uebergangen (Pfadvariable)\n";
      continue;
    }
    auftraege[ordner / klang] = {ordner / klang, ordner.filename().string(), EArt::Effekt};
  }
}

void leseTrackliste(const std::filesystem::path & datei, const std::filesystem::path & ordner, const std::string & musik,
                    bool mitPausen, EArt art, std::map<std::filesystem::path, SAuftrag> & auftraege)
{
  std::ifstream ein(datei);
  // The two pause numbers must be consumed here, or they would be taken for file names. If they
  // cannot be read, the whole list is skipped.
  if (mitPausen)
  {
    long a = 0, b = 0;
    if (!(ein >> a >> b))
      return;
  }
  std::string wort;
  while (ein >> wort)
    auftraege[ordner / musik / wort] = {ordner / musik / wort, ordner.filename().string(), art};
}
} // namespace

int main(int argc, char ** argv)
{
  if (argc != 2)
  {
    std::cerr << "Aufruf: klanggenerator <Datenwurzel>\n";
    return 2;
  }
  const std::filesystem::path wurzel = argv[1];
  const std::string musik = musikOrdner(wurzel);
  std::map<std::filesystem::path, SAuftrag> auftraege;
  std::error_code fehler;
  // With the error code, a root that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto & eintrag : std::filesystem::directory_iterator(wurzel, fehler))
  {
    if (!eintrag.is_directory())
      continue;
    const std::filesystem::path welt = eintrag.path() / "data/welt";
    // This test protects the listing below, which has no error code and would throw on a missing
    // folder.
    if (!std::filesystem::is_directory(welt))
      continue;
    std::vector<std::filesystem::path> listen;
    for (const auto & datei : std::filesystem::directory_iterator(welt))
      listen.push_back(datei.path());
    // The order in which a folder is listed is not fixed, yet a later list overrides an earlier
    // one for the same file. Sorting settles it: Athmo_ comes before musiken_, and that before
    // soundliste, as capitals sort first.
    std::sort(listen.begin(), listen.end());
    for (const auto & datei : listen)
    {
      const std::string name = datei.filename().string();
      if (name.rfind("soundliste", 0) == 0 && datei.extension() == ".cfg")
        leseSoundliste(datei, eintrag.path(), auftraege);
      else if (name.rfind("musiken_", 0) == 0 && datei.extension() == ".cfg")
        leseTrackliste(datei, eintrag.path(), musik, true, EArt::Musik, auftraege);
      else if (name.rfind("Athmo_", 0) == 0 && datei.extension() == ".cfg")
        leseTrackliste(datei, eintrag.path(), musik, false, EArt::Athmo, auftraege);
    }
  }

  int geschrieben = 0;
  for (const auto & [pfad, auftrag] : auftraege)
  {
    if (pfad.extension() != ".wav")
    {
      std::cerr << pfad.string() << ": nur WAV wird erzeugt, uebergangen\n";
      continue;
    }
    const std::string stamm = pfad.stem().string();
    // Every file gets a fresh generator seeded by its name without folder or extension, so adding
    // or removing a file does not change the others.
    CKlangZufall zufall(fnv(stamm));
    const std::string stil = stilVon(auftrag.ordner, stamm);
    std::string wav;
    // Lets a file from a music list become ambience when its name says so; for effects this has no
    // influence.
    const bool stimmung = stamm.find("atmo") != std::string::npos || stamm.find("Atmo") != std::string::npos;
    if (auftrag.art == EArt::Effekt)
      wav = alsWav(effekt(stamm, zufall));
    else
    {
      SStereo stereo = auftrag.art == EArt::Athmo || stimmung ? atmosphaere(stil, zufall) : musikStueck(stil, zufall);
      wav = alsWav(stereo);
    }
    // The first file that fails ends the run; those written before it stay, those after it in path
    // order are not made.
    if (!schreibeWennGeaendert(pfad, wav))
    {
      std::cerr << pfad.string() << " kann nicht geschrieben werden\n";
      return 1;
    }
    // Files found unchanged are counted as well, since they also return true.
    ++geschrieben;
  }
  std::cout << geschrieben << " Klaenge in " << wurzel.string() << "\n";
  return 0;
}
