#pragma once

// What the text layout needs to know of a font: whole-pixel advances and the line height.

class ISchriftMass
{
public:
  virtual ~ISchriftMass() = default;
  // Horizontal advance of one character in pixels.
  virtual int vorschub(char32_t zeichen) const = 0;
  // Height of a line: ascent plus descent.
  virtual int zeilenHoehe() const = 0;
  // Average character width; tab stops lie at eight of them.
  virtual int durchschnittsBreite() const = 0;
};
