#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One thing a source asked of the backend.
struct AudioRecord {
    enum class Kind { Play, OneShot, Stop, Volume, Pause, Resume };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;   // the clip's name
    std::string source; // the source object's name
    float volume = 0;
    bool loop = false;
    float time = 0; // real time of the request
};

// A backend with no sound: it records every request and plays voices on a simulated clock
// (real time since start-up, as the frame loop counts it), so a voice that does not loop
// ends once its clip's length has passed. Used by tests and by headless runs.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        std::string source;
        float volume = 0;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
        float played = 0;       // seconds played before the current run
        float runningSince = 0; // start of the current run (when not paused)
    };

    VoiceId PlayVoice(const AudioClipPtr& clip, float volume, bool loop, const std::string& source) override;
    VoiceId PlayOneShot(const AudioClipPtr& clip, float volume, const std::string& source) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    bool IsVoicePlaying(VoiceId voice) const override;

    const std::vector<AudioRecord>& Records() const { return records; }
    void ClearRecords() { records.clear(); }
    // Records of that kind, of one clip when `clip` is given.
    int Count(AudioRecord::Kind kind, std::string_view clip = {}) const;
    // Voices sounding now (paused ones included), oldest first.
    std::vector<Voice> ActiveVoices() const;
    // Position within the clip, in seconds (for a loop, within the current repeat).
    float PlayedTime(VoiceId voice) const;

  private:
    static float Now();
    VoiceId Start(const AudioClipPtr& clip, float volume, bool loop, bool oneShot, const std::string& source);
    bool Ended(const Voice& v) const;
    float Elapsed(const Voice& v) const;
    void Record(AudioRecord::Kind kind, const Voice& v);
    void DropEnded();

    std::map<VoiceId, Voice> voices;
    std::vector<AudioRecord> records;
    VoiceId nextId = 0;
};

} // namespace engine
