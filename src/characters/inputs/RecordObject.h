#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

class BaseCharacterController;
class GameData;

// A recorded input track: samples of one character's input record and body state at moments of
// the level time. Shared by every replaying character and read only while replaying.
class RecordObject : public engine::Asset {
public:
    // One sample.
    class RecordData {
    public:
        RecordData() = default;
        // Taken from the character now, at the game data's level time.
        explicit RecordData(const BaseCharacterController& character);

        float time = 0;
        bool touchDown = false;
        engine::Vector3 direction;
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
        engine::Vector3 velocity;

        // The editor's group title: the time as "#.##", invariant culture.
        std::string _groupTitle() const;
        static GameData* gameData();
    };

    RecordObject() : engine::Asset("RecordObject") {}
    explicit RecordObject(std::string assetName) : engine::Asset(std::move(assetName)) {}
    ~RecordObject() override = default;

    std::string levelName;
    std::string dateTime;
    // In ascending time.
    std::vector<RecordData> data;
};

}  // namespace game
