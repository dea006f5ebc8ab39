// The card sound's player lives in a module of its own, zelora-sound.so, built
// and installed beside the program. Qt Multimedia and everything it brings
// (Qt Network, PulseAudio, libsndfile and its codecs) are loaded with it, at
// the first deal that has a sound to open, and never at start-up.
//
// The program reaches the module through these two functions only, resolved by
// name; the player is a plain QObject to the program, deleted as one.
#pragma once

class QObject;
class QString;

// The module's file name, in the program's folder.
#define ZELORA_SOUND_MODULE_FILE "zelora-sound.so"

extern "C" {

// Makes a player for the WAV file at `path`, owned by `parent`, and starts
// loading it. The file has passed isCompleteWavFile().
using ZeloraSoundOpen = QObject* (*)(const QString& path, QObject* parent);
#define ZELORA_SOUND_OPEN "zelora_sound_open"

// Plays `player`'s sound from its start; returns at once.
using ZeloraSoundPlay = void (*)(QObject* player);
#define ZELORA_SOUND_PLAY "zelora_sound_play"
}
