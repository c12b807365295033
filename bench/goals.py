"""The goal lines the benchmark scripts end with: each goal met or MISSED, and whether all were."""


class Goals:
    def __init__(self):
        self.all_met = True

    def check(self, text, good):
        self.all_met &= bool(good)
        print(f"goal: {text}: {'met' if good else 'MISSED'}")
