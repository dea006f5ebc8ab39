// The card sound's player lives in a module of its own, zelora-sound.so, built
// and installed beside the program. PulseAudio's client library and all it
// brings (D-Bus, libsndfile and its codecs) are loaded with it, at the first
// deal that has a sound to open, and never at start-up; a program without
// the module, or without libpulse, plays in silence.
//
// The program reaches the module through these two functions only, resolved by
// name; the player is a plain QObject to the program, deleted as one.
#pragma once

class QByteArray;
class QObject;

// The module's file name, in the program's folder.
#define ZELORA_SOUND_MODULE_FILE "zelora-sound.so"

extern "C" {

// Makes a player, owned by `parent`, for the bytes of a WAV file that passed
// readCompleteWav(); the sound is ready to play when it returns. nullptr if the
// bytes do not pass the check after all.
using ZeloraSoundOpen = QObject* (*)(const QByteArray& wav, QObject* parent);
#define ZELORA_SOUND_OPEN "zelora_sound_open"

// Plays `player`'s sound from its start, cutting off any play still going on;
// returns at once.
using ZeloraSoundPlay = void (*)(QObject* player);
#define ZELORA_SOUND_PLAY "zelora_sound_play"
}
