#!/usr/bin/env python3
# Writes content/play/Playthrough.play, the apartment's scripted player, from the level's geometry:
# walks of whole frames between the terminals' standing points, looks measured in the rooms where
# each terminal was first played. Run it from the repository's root after moving a terminal.
F = 1/60; SPEED = 250; UNIT = 2.5
SALES = 2  # after the artillery branch: the last one reaches the last citizen level
out = []
t = 0.0
aim = [0.0, 0.0]          # look units away from the heading
heading = 0               # degrees
def emit(line): out.append(line)
def at(dt=0.1):
    global t; t = round(t + dt, 4)
def comment(s): emit('# ' + s)
def look_to(yaw, pitch):
    dy, dp = yaw - aim[0], pitch - aim[1]
    if abs(dy) > 1e-6 or abs(dp) > 1e-6:
        emit(f"{t:g} look {dy:.6g} {dp:.6g}"); aim[0], aim[1] = yaw, pitch
    at()
def press(wait=0.1):
    emit(f"{t:g} press Interact"); emit(f"{t+0.05:g} release Interact"); at(max(wait, 0.1))
def turn(to):
    global heading
    look_to(0, 0)
    d = ((to - heading + 180) % 360) - 180
    if d: emit(f"{t:g} look {d/UNIT:g} 0"); heading = to; at()
def walk(to, frames):
    global t
    turn(to)
    # Whole frames: the start and the stop lie half-way between two frames, so that neither the
    # rounding of the written times nor the shift of a wait before them changes the count.
    start = round(t / F) * F + 1.5 * F
    emit(f"{start:.6f} move 1 0"); emit(f"{start + frames*F:.6f} move 0 0")
    t = round(start + frames*F + 0.1, 4)
def wait_until(time):
    global t; t = max(t, time)

# workstation looks measured in the workstation room, from 78.33 units before its screen
UNLOCK = (-1.30981, 8.99244)
S1 = (UNLOCK[0]-13.4689, UNLOCK[1]-1.75889)
S2 = (S1[0]+13.8929, S1[1]+0.856482)
S3 = (S2[0]+14.1411, S2[1]-0.827393)
# the automate button, its centre (900, 70) on the job page, from the stage buttons' looks and pixels
AUTO = (17.0, 3.3)
# console looks measured in the upgrade room, 74 units before its screen
UNIFORM, RATION, COOLDOWN, QUALITY, AUTOMATE = -12, -0.8, -9.2, 1.2, 11.2

HEADER = '''# The scripted player of the apartment: input alone, from waking in the bedroom to the end of the
# area (the credits past the final door). Written by tools/playthrough_plan.py from the level's geometry; do not edit by hand.
# One "look" unit turns 2.5 degrees; walking covers 250 units a second, 1/60 s a frame.
end level: opened MainMenu
end widget: shown Credits_C
milestone start widget: shown PreMainMenu_C
milestone main-menu widget: shown MainMenu_C
milestone subtitles widget: shown SubtitleRequest_C
milestone credits widget: shown Credits_C
account input
account level
account widget
account page: UpgradeTerminal_UI_C
account page: CheatTerminal_UI_C
account page: WidgetSwitcher_1 4
account page: WidgetSwitcher_0 4
account sound: UserInterface_NotEnoughCredits
account sound: UserInterface_UnlockWorkstation
account sound: UserInterface_Upgrade
account sound: UserInterface_AutoOn
account sound: UserInterface_BirthdayCollect
account sound: /Game/Assets/Audio/SFX/VE_SFX_Door_
account sound: /Game/Assets/Audio/SFX/VE_SFX_Workstation3_
account sound: VO
account text: HUD_C.SubtitleDisplay
account text: HUD_C.AchievementTextDisplay
account text: HUD_C.CitizenLevelAmount
account call: VESKA
'''
def idle(seconds): at(seconds)
def wait_for(event, longest):
    # The runner holds the rest of the file until the event is logged; the times after it count from it.
    emit(f"{t:g} wait {longest:g} {event}"); at()
def picture(name, after=0.0):
    emit(f"{t + after:g} picture {name}")
def sound(name):
    return f"sound: play /Game/Assets/Audio/SFX/{name}.{name}"
POWER_DOWN = sound("VE_SFX_Workstation3_Off")
POWER_UP = sound("VE_SFX_Workstation3_On")
EXCHANGE = (3.7, 4.5)
ARTILLERY = 10.4
# the branch page's back button, its centre (70.6, 84) of the 1000 x 500 screen, found by aiming in the upgrade room
BACK = (-14.75, -1.5)

def job(stage, final):
    look_to(*S1); press(stage)
    look_to(*S2); press(stage)
    look_to(*S3); press(final)
# Each stage's button once the stage before has played; the last stage's delivered page stays 1 s.
def jobs(n, stage=2.6, final=3.1):
    for _ in range(n): job(stage, final)
def job_picture(name, stage, final):
    look_to(*S1); press(stage); look_to(*S2); press(0.1); picture(name, 0.5); idle(stage - 0.1)
    look_to(*S3); press(final)
def console_branch(branch, name):
    look_to(branch, 0); press(0.3); picture(name)
def buy(path):
    look_to(path, 0); press(0.3)

# Walks between the standing points; the console's is 74 units before its screen, the exchange's
# 73.85 units before its screen, each workstation's 78.33 units before its screen.
def uniforms_to_console(): walk(0, 72); walk(-90, 220)
def console_to_uniforms(): walk(90, 220); walk(180, 72); turn(90)
def uniforms_to_exchange(): walk(-90, 106); walk(180, 108); walk(-90, 117); look_to(*EXCHANGE)
def exchange_to_uniforms(): look_to(0, 0); walk(90, 117); walk(0, 108); walk(90, 106)

comment("The exchange stands against the bedroom's south wall, its screen facing north: 45 frames south put")
comment("the player 73.85 units before it, as in the exchange room, aiming at its birthday button.")
at(0.5); turn(-90); picture("bedroom"); walk(-90, 45); look_to(*EXCHANGE); wait_until(2.0); press(); picture("gift@Exchange")
comment("The gift comes 26 s after the press and the bedroom door opens 5 s later: the player waits to hear it.")
wait_for(sound("VE_SFX_Door_Open_Cue"), 60); idle(3.0)
comment("Out of the bedroom: north to the doorway, east into the hall, north to the uniform workstation,")
comment("78.33 units before its screen as in the workstation room, where its looks were measured.")
walk(90, 117); walk(0, 108); walk(90, 106)
look_to(*UNLOCK); press(0.5); picture("achievement", 0.6)
job_picture("uniforms-job@Uniforms", 2.6, 3.1)
jobs(4)
comment("To the upgrade console against the south wall, 74 units before its screen as in the upgrade room:")
comment("the uniform branch, its cool-down.")
uniforms_to_console()
console_branch(UNIFORM, "console-uniform@Console"); buy(COOLDOWN)
comment("Back to the uniform workstation.")
console_to_uniforms()
comment("The pause menu once: its RESUME button at window pixel (960, 334) of 1920 x 1080.")
emit(f"{t:g} tap Pause"); picture("pause", 0.3); at(0.5); emit(f"{t:g} click 960 334"); at(0.5)
jobs(8)
comment("Back to the console: the uniform quality, which raises the payout.")
uniforms_to_console(); buy(QUALITY); console_to_uniforms()
jobs(10)
comment("To the exchange in the bedroom. The player waits to hear the overseer's heads power up and is")
comment("refused at once: the overseer stays active for 40 s at least.")
uniforms_to_exchange()
wait_for(POWER_UP, 150); press(0.6); picture("refusal-subtitle"); picture("refusal@Exchange"); idle(1.0)
comment("The heads power down: the overseer's standby, more than 40 s after the refusal, whose cooldown")
comment("is 30 s at most. The offer, then yes.")
def sale(name=None):
    wait_for(POWER_DOWN, 150); idle(0.5); press(0.5); press(0.5)
    if name: picture(name, -0.3)
sale("sale@Exchange")
comment("Back to the uniform workstation, from the exchange's standing point.")
exchange_to_uniforms()
jobs(10)
comment("To the console: the uniform branch, its automation.")
uniforms_to_console(); buy(AUTOMATE)
comment("Back to the uniform workstation: its automate button, then 400 units east to the ration one,")
comment("whose unlock comes once the automated jobs have paid for it.")
console_to_uniforms()
look_to(*AUTO); press(0.5)
walk(0, 96); turn(90)
idle(60); look_to(*UNLOCK); press(0.5)
RATION_STAGE, RATION_FINAL = 2.6, 4.3
job_picture("rations-job@Rations", RATION_STAGE, RATION_FINAL)
jobs(4, RATION_STAGE, RATION_FINAL)
comment("To the console: the ration branch, its cool-down; back to work the rations.")
def rations_to_console(): walk(180, 24); walk(-90, 220)
def console_to_rations(): walk(90, 220); walk(0, 24); turn(90)
rations_to_console(); console_branch(RATION, "console-ration@Console"); buy(COOLDOWN)
console_to_rations(); jobs(6, RATION_STAGE, RATION_FINAL)
comment("The ration quality and automation, then the ration workstation's automate button.")
rations_to_console(); buy(QUALITY); console_to_rations(); jobs(8, RATION_STAGE, RATION_FINAL)
rations_to_console(); buy(AUTOMATE); console_to_rations(); look_to(*AUTO); press(0.5)
comment("To the artillery workstation, 450 units east of the ration one: its unlock once the automated")
comment("uniforms and rations have paid for it.")
walk(0, 84); turn(90)
idle(60); look_to(*UNLOCK); press(0.5)
ART_STAGE, ART_FINAL = 3.3, 5.3
job_picture("artillery-job@Artillery", ART_STAGE, ART_FINAL)
jobs(6, ART_STAGE, ART_FINAL)
def artillery_to_console(): walk(180, 108); walk(-90, 220)
def console_to_artillery(): walk(90, 220); walk(0, 108); turn(90)
comment("To the console: the artillery branch, its cool-down, quality and automation as the credit comes")
comment("in, working the artillery between; then its automate button.")
artillery_to_console(); console_branch(ARTILLERY, "console-artillery@Console"); buy(COOLDOWN)
console_to_artillery(); jobs(8, ART_STAGE, ART_FINAL)
artillery_to_console(); buy(QUALITY); console_to_artillery(); jobs(12, ART_STAGE, ART_FINAL)
artillery_to_console(); buy(AUTOMATE)
comment("Back to the branches and one of them once more: the console looks at all three workstations")
comment("when a branch is chosen.")
look_to(*BACK); press(0.3); look_to(ARTILLERY, 0); press(0.3); console_to_artillery(); look_to(*AUTO); press(0.5)
comment("Back to the exchange for more sales in the overseer's standby: their citizen points lift the")
comment("player to the last citizen level, which opens the final door and moves every terminal on.")
look_to(0, 0); walk(-90, 106); walk(180, 288); walk(-90, 117); look_to(*EXCHANGE)
for _ in range(SALES - 1): sale(); idle(1.0)
sale()
for name in ("Exchange", "Uniforms", "Rations", "Artillery", "Console"): picture(f"next-{name.lower()}@{name}", 0.5)
picture("last-level", 1.0); idle(1.5)
comment("North to the doorway, east through the hall and past the final door, where the credits come up.")
look_to(0, 0); walk(90, 117); walk(0, 372)

# The road in from the start screen: at 4 s it gives way to the main menu, whose New Game lies at
# window pixel (491, 626) of 1920 x 1080; the subtitle question's Yes at (810, 599). The apartment
# opens 304 frames in, and every time above counts from there.
MENUS = ["4.3 mouse 491 626", "4.4 click 491 626", "4.8 mouse 810 599", "4.9 click 810 599"]
OPENED = 304 * F
def shifted(line):
    if line.startswith('#'): return line
    time, rest = line.split(' ', 1)
    return f"{float(time) + OPENED:.6f}".rstrip('0').rstrip('.') + ' ' + rest
body = ["# From the start screen through New Game and Yes into the apartment."] + MENUS + [shifted(l) for l in out]
open('content/play/Playthrough.play', 'w').write(HEADER + '\n'.join(body) + '\n')
