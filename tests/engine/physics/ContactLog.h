/*
 * Turns 2D contact callbacks into lines of text, so a test can compare a whole frame's deliveries,
 * order included, with an expected list. The receivers share one static list, which grows until it
 * is cleared.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

// Every contact callback of the test objects, in delivery order, as
// "<receiver> <what> <other object>(<other tag>)".
inline std::vector<std::string>& ContactLines() {
    static std::vector<std::string> lines;
    return lines;
}

struct ContactLog : engine::Behaviour {
    void Note(const char* what, engine::Collider2D& other) {
        // Names and tag are copied into the text at delivery, so the line stays readable after
        // either object is destroyed.
        ContactLines().push_back(name() + " " + what + " " + other.name() + "(" + other.gameObject()->tag +
                                 ")");
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(engine::Collider2D& other) override { Note("collide", other); }
};

using Lines = std::vector<std::string>;
