/*
 * Fills an AnimalLook with the rabbit's drawings, timings and footstep clip. The drawings are
 * handed over by address, so those that rabbit_art and garden_art return must outlive the look.
 */
#include "houses/house3/rabbit_look.h"

#include "content/art/garden.h"
#include "content/art/rabbit.h"
#include "scene/section_build.h"

AnimalLook RabbitLook() {
    AnimalLook look;
    look.name = "rabbit";
    look.stand = &rabbit_art::Stand();
    look.walk = {&rabbit_art::Walk(0), &rabbit_art::Walk(1), &rabbit_art::Walk(2), &rabbit_art::Walk(3)};
    look.walkFrameTime = 0.12f;
    look.walkBob = 0.07f;
    look.idleHappy = &rabbit_art::IdleHappy();
    look.idleSad = &rabbit_art::IdleSad();
    look.cheer = {&rabbit_art::Cheer(0), &rabbit_art::Cheer(1)};
    look.cheerHop = 0.4f;
    look.steps = BankClip("hops");
    look.thought = &garden_art::DreamHouse();
    look.height = rabbit_art::kHeight;
    return look;
}
