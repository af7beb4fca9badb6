#pragma once

#include <streambuf>
#include <string>

// Whether sounds can be heard at all. Without a sound device every call of the media library's
// audio fails and reports on the error stream, and a playing music stream reports from its own
// thread hundreds of times a second (fast enough to corrupt the shared error stream). The music
// stays silent instead. Probed once, on first use; without a device it says so in one line.
bool audioDeviceWorks();

// Before the first sound device opens: the system's sound libraries say nothing (see
// platform::quietSoundLibraries). audioDeviceWorks() and dropAudioFailuresWithoutDevice() call it;
// anything else that may open the device first calls it too.
void quietSoundLibrariesOnce();

// From here on, the media library's reports of failed audio calls are dropped once it has said
// that it found no sound device: each sound, buffer and music slot would report its every call.
// Every other report passes. Called before the sound buffers of the registry are built.
void dropAudioFailuresWithoutDevice();

// The filter itself: passes text on to `destination` line by line, except the media library's
// line saying that no sound device could be opened and, from then on, the reports of failed
// audio calls (each from its first line to the blank line that ends it).
class audioFailureFilter : public std::streambuf {
  public:
    explicit audioFailureFilter(std::streambuf* destination);

    // As if the media library had said it: from now on its failed calls are dropped.
    void deviceIsMissing() { deviceMissing = true; }

  protected:
    int overflow(int c) override;
    int sync() override;

  private:
    void endLine();

    std::streambuf* destination;
    std::string line; // the line being written, up to its line feed
    bool deviceMissing = false;
    bool inFailedCall = false;
};
