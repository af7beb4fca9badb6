#pragma once

// Whether sounds can be heard at all. Without a sound device every call of the media library's
// audio fails and reports on the error stream, and a playing music stream reports from its own
// thread hundreds of times a second (fast enough to corrupt the shared error stream). The music
// stays silent instead. Probed once, on first use.
bool audioDeviceWorks();
